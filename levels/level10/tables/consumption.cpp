// Containers and tools that leave the bar once what they held was taken: when their close-up
// closes, and at every game start, so a continued game never shows them emptied.
#include "levels/level10/tables/level_tables.h"

namespace wm::levels::level10 {

namespace {

constexpr kit::ConsumptionRule kConsumption[] = {
    {{"yellowcoin", nullptr}, 5, true},        // the wood box, once its coin is out
    {{"fullremote", nullptr}, 6, true},        // the remote, once it is the full remote
    {{"mobilecluepaper", nullptr}, 24, true},  // the mobile, once its paper is out
    {{"copperwire", nullptr}, 15, true},       // the wire, once its copper is cut out
    {{"ropewithhook", nullptr}, 33, true},     // the rope, once the hook is on it
};

}  // namespace

std::span<const kit::ConsumptionRule> consumptionRules() { return kConsumption; }

}  // namespace wm::levels::level10
