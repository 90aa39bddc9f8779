// Close views with nothing in them but the back arrow: zoom17, zoom23, zoom42 and zoom59 to
// zoom67. Their handlers only record the resume point (the kit) and the back arrow's room
// (GameMc6::sceneHandler), so they need no step here.
#include "levels/level06/scenes/scene_groups.h"

namespace wm::levels::level06 {

namespace {

void nothing(GameMc6&) {}

constexpr SceneEntry kScenes[] = {
    {"zoom17", nothing}, {"zoom23", nothing}, {"zoom42", nothing}, {"zoom59", nothing}, {"zoom60", nothing},
    {"zoom61", nothing}, {"zoom62", nothing}, {"zoom63", nothing}, {"zoom64", nothing}, {"zoom65", nothing},
    {"zoom66", nothing}, {"zoom67", nothing},
};

constexpr kit::ClipNeed kBack[] = {{.path = "downbtn"}};

constexpr kit::SceneNeeds kNeeds[] = {
    {"zoom17", kBack}, {"zoom23", kBack}, {"zoom42", kBack}, {"zoom59", kBack}, {"zoom60", kBack},
    {"zoom61", kBack}, {"zoom62", kBack}, {"zoom63", kBack}, {"zoom64", kBack}, {"zoom65", kBack},
    {"zoom66", kBack}, {"zoom67", kBack},
};

}  // namespace

std::span<const SceneEntry> emptyViewScenes() { return kScenes; }
std::span<const kit::SceneNeeds> emptyViewNeeds() { return kNeeds; }

}  // namespace wm::levels::level06
