// Items that leave the bar by the kit's own rules rather than by a scene.
#include "levels/level06/tables/level_tables.h"

namespace wm::levels::level06 {

namespace {

// The match box goes once its fire stick is out, the box once its batteries are: when their
// close-up closes, and at every game start, so a continued game never shows them empty.
constexpr kit::ConsumptionRule kConsumption[] = {
    {{"firestick", nullptr}, 1, true},
    {{"batteries", nullptr}, 22, true},
};

}  // namespace

std::span<const kit::ConsumptionRule> consumptionRules() { return kConsumption; }

}  // namespace wm::levels::level06
