// Containers that leave the bar once what they held was taken in their close-up: when the close-up
// closes, and at every game start in this order, so a game continued after the close-up shows no
// empty container.
#include "levels/level11/tables/level_tables.h"

namespace wm::levels::level11 {

namespace {

constexpr kit::ConsumptionRule kConsumption[] = {
    {{"obj17_taken"}, 10, true},                  // hook: the hook with chain
    {{"obj57_taken"}, 15, true},                  // box: the manometre pressure
    {{"obj58_taken"}, 23, true},                  // vise rod: a key
    {{"obj59_taken"}, 62, true},                  // box: a key
    {{"obj18_taken"}, 14, true},                  // car jack: the jack
    {{"obj61_taken", "obj56_taken"}, 42, true},   // Jerry Can: a Jerry Can and a piece
    {{"obj46_taken"}, 45, true},                  // gas cylinder: the gas tube rod
};

}  // namespace

std::span<const kit::ConsumptionRule> consumptionRules() { return kConsumption; }

}  // namespace wm::levels::level11
