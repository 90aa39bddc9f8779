/*
 * Ties each label from "zoom23" to "zoom44" to the function that enters that view, and hands the
 * table out as a span.
 */
#include "levels/level02/scenes/scene_table.h"
#include "levels/level02/views/b/handlers.h"

namespace wm::levels::level02 {

namespace {

// A null handler goes with a function shared by several views, which finds its row by the label:
// "zoom39" reaches enterLockViewB, which looks it up among both locks and clues.
constexpr SceneEntry kScenes[] = {
    {"zoom23", nullptr, enterPickupView},   {"zoom24", nullptr, enterOpenedViewB},
    {"zoom25", nullptr, enterOpenedViewB},  {"zoom26", nullptr, enterOpenedViewB},
    {"zoom27", nullptr, enterPickupView},   {"zoom28", zoom28Handler},
    {"zoom29", nullptr, enterPickupView},   {"zoom30", zoom30Handler},
    {"zoom31", nullptr, enterLockViewB},    {"zoom32", zoom32Handler},
    {"zoom33", nullptr, enterLockViewB},    {"zoom34", nullptr, enterPickupView},
    {"zoom35", nullptr, enterOpenedViewB},  {"zoom36", zoom36Handler},
    {"zoom37", zoom37Handler},              {"zoom38", zoom38Handler},
    {"zoom39", nullptr, enterLockViewB},    {"zoom40", zoom40Handler},
    {"zoom41", zoom41Handler},              {"zoom42", zoom42Handler},
    {"zoom43", zoom43Handler},              {"zoom44", nullptr, enterOpenedViewB},
};

}  // namespace

// The span copies nothing; the array has static storage, so it stays valid.
std::span<const SceneEntry> viewScenesB() { return kScenes; }

}  // namespace wm::levels::level02
