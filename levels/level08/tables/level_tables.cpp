#include "levels/level08/tables/level_tables.h"

namespace wm::levels::level08 {

namespace {

// The labels GameMc8 binds, in binding order: 53 of them. There is no "zoom11", "zoom21",
// "zoom22", "zoom35" to "zoom37" and no "iner4".
constexpr kit::LabelRange kLabels[] = {
    {"add"},          {"start"},        {"inst"},         {"game"},         {"main", 1, 5},
    {"zoom", 1, 10},  {"zoom", 12, 20}, {"zoom", 23, 34}, {"zoom", 38, 40}, {"iner", 1, 3},
    {"iner", 5, 10},  {"cong"},
};

// Items that open a close-up when pressed; every other item is dragged. There is no "iner4".
constexpr kit::CloseUp kCloseUps[] = {
    {"i8", "iner1"},  {"i14", "iner2"}, {"i15", "iner3"}, {"i29", "iner5"},  {"i22", "iner6"},
    {"i24", "iner7"}, {"i26", "iner8"}, {"i27", "iner9"}, {"i13", "iner10"},
};

// Items whose close-up has been emptied leave the bar: at every game start and as the close-up
// closes.
constexpr kit::ConsumptionRule kConsumption[] = {
    {{"fush_taken"}, 26, true},
    {{"cluepaper4_taken"}, 27, true},
    {{"button_taken"}, 13, true},
    {{"piece5_taken", "piece12_taken", "piece13_taken"}, 8, true},
};

}  // namespace

std::span<const kit::LabelRange> labelTable() { return kLabels; }
std::span<const kit::CloseUp> closeUps() { return kCloseUps; }
std::span<const kit::ConsumptionRule> consumptionRules() { return kConsumption; }

const kit::LevelTables& levelTables() {
    static const kit::LevelTables tables{kLevel,        labelTable(), strInventoryObject(), progressFlags(),
                                         closeUps(),    dropRules(),  consumptionRules()};
    return tables;
}

}  // namespace wm::levels::level08
