#include "levels/level09/tables/level_tables.h"

namespace wm::levels::level09 {

namespace {

// "zoom38" is not bound: the clip has no such scene.
constexpr kit::LabelRange kLabels[] = {
    {"add"}, {"start"}, {"inst"}, {"game"},
    {"main", 1, 5},
    {"zoom", 1, 37},
    {"zoom", 39, 51},
    {"iner", 1, 7},
    {"cong"},
};

// Pressing one of these opens its close-up; every other item is dragged.
constexpr kit::CloseUp kCloseUps[] = {
    {"i9", "iner1"}, {"i27", "iner2"}, {"i51", "iner3"}, {"i34", "iner4"},
    {"i50", "iner5"}, {"i44", "iner6"}, {"i48", "iner7"},
};

// A holder leaves the bar once what its close-up held is taken: on closing the close-up and at
// every game start. Item 51, the paper, stays.
constexpr kit::ConsumptionRule kConsumption[] = {
    {{"pic2_taken", nullptr}, 48, true},      {{"rope2_taken", nullptr}, 50, true},
    {{"lamp2_taken", nullptr}, 34, true},     {{"cluepaper_taken", nullptr}, 27, true},
    {{"scale2_taken", nullptr}, 9, true},     {{"leader2_taken", nullptr}, 44, true},
};

}  // namespace

std::span<const kit::LabelRange> labelTable() { return kLabels; }
std::span<const kit::CloseUp> closeUps() { return kCloseUps; }
std::span<const kit::ConsumptionRule> consumptionRules() { return kConsumption; }

const kit::LevelTables& levelTables() {
    static const kit::LevelTables tables{kLevel,     labelTable(), strInventoryObject(), progressFlags(),
                                         closeUps(), dropRules(),  consumptionRules()};
    return tables;
}

}  // namespace wm::levels::level09
