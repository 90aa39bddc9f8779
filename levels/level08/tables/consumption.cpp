// Items whose close-up has been emptied leave the bar: at every game start and as the close-up
// closes.
#include "levels/level08/tables/level_tables.h"

namespace wm::levels::level08 {

namespace {

constexpr kit::ConsumptionRule kConsumption[] = {
    {{"fush_taken"}, 26, true},
    {{"cluepaper4_taken"}, 27, true},
    {{"button_taken"}, 13, true},
    {{"piece5_taken", "piece12_taken", "piece13_taken"}, 8, true},
};

}  // namespace

std::span<const kit::ConsumptionRule> consumptionRules() { return kConsumption; }

}  // namespace wm::levels::level08
