#include "levels/level07/tables/level_tables.h"

namespace wm::levels::level07 {

namespace {

// "main1" to "main12", "zoom1" to "zoom51", "iner2" to "iner8": there is no "iner1".
constexpr kit::LabelRange kLabels[] = {
    {"add"}, {"start"}, {"inst"}, {"game"}, {"main", 1, 12}, {"zoom", 1, 51}, {"iner", 2, 8}, {"cong"},
};

// Item close-ups, in the order the press tests them.
constexpr kit::CloseUp kCloseUps[] = {
    {"i2", "iner2"}, {"i4", "iner3"}, {"i26", "iner4"}, {"i32", "iner5"},
    {"i19", "iner6"}, {"i24", "iner7"}, {"i29", "iner8"},
};

// What a close-up gave out leaves the bar with its container: at game start and as the close-up
// closes.
constexpr kit::ConsumptionRule kConsumption[] = {
    {{"obj38_taken"}, 29, true},
    {{"obj25_taken"}, 24, true},
    {{"obj37_taken"}, 19, true},
    {{"obj34_taken", "obj35_taken", "obj36_taken"}, 32, true},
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

}  // namespace wm::levels::level07
