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

}  // namespace

std::span<const SceneEntry> emptyViewScenes() { return kScenes; }

}  // namespace wm::levels::level06
