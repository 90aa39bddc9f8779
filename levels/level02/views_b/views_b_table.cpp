/*
 * Pairs each view name from "zoom23" to "zoom44" with the handler that sets that view up, and
 * hands the pairs out as one read-only list.
 */
#include "levels/level02/scenes/scene_table.h"
#include "levels/level02/views_b/handlers.h"

namespace wm::levels::level02 {

namespace {

constexpr SceneEntry kScenes[] = {
    {"zoom23", zoom23Handler}, {"zoom24", zoom24Handler}, {"zoom25", zoom25Handler}, {"zoom26", zoom26Handler},
    {"zoom27", zoom27Handler}, {"zoom28", zoom28Handler}, {"zoom29", zoom29Handler}, {"zoom30", zoom30Handler},
    {"zoom31", zoom31Handler}, {"zoom32", zoom32Handler}, {"zoom33", zoom33Handler}, {"zoom34", zoom34Handler},
    {"zoom35", zoom35Handler}, {"zoom36", zoom36Handler}, {"zoom37", zoom37Handler}, {"zoom38", zoom38Handler},
    {"zoom39", zoom39Handler}, {"zoom40", zoom40Handler}, {"zoom41", zoom41Handler}, {"zoom42", zoom42Handler},
    {"zoom43", zoom43Handler}, {"zoom44", zoom44Handler},
};

}  // namespace

// The span points into the constant array above, which lives as long as the program, so callers
// may keep it.
std::span<const SceneEntry> viewScenesB() { return kScenes; }

}  // namespace wm::levels::level02
