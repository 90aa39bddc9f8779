// A container leaves the bar once what lay in it was taken: when its close-up closes, and at every
// game start, so a continued game never shows the emptied container.
#include "levels/level03/tables/level_tables.h"

namespace wm::levels::level03 {

namespace {

constexpr kit::ConsumptionRule kConsumption[] = {
    {{"symbol_taken", nullptr}, 10, true},      // the sand bag
    {{"billbook_taken", nullptr}, 15, true},    // the first box
    {{"bill_taken", nullptr}, 16, true},        // the bill machine
    {{"bell_taken", nullptr}, 35, true},        // the second box
    {{"accesscard_taken", nullptr}, 49, true},  // the weight machine
};

}  // namespace

std::span<const kit::ConsumptionRule> consumptionRules() { return kConsumption; }

}  // namespace wm::levels::level03
