// Items that leave the bar by the kit's own rules rather than by a scene.
#include "levels/level02/tables/level_tables.h"

namespace wm::levels::level02 {

namespace {

// The wood box goes once its paper (item 45) is out: when its close-up closes, and at every game
// start, so a continued game never shows the empty box.
constexpr kit::ConsumptionRule kConsumption[] = {
    {{"lockclue", nullptr}, 20, true},
};

}  // namespace

std::span<const kit::ConsumptionRule> consumptionRules() { return kConsumption; }

}  // namespace wm::levels::level02
