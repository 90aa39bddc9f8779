// The scene handlers of "zoom48" to "zoom58".
#include "levels/level06/scenes/scene_groups.h"
#include "levels/level06/views_3/views_3.h"

namespace wm::levels::level06 {

namespace {

void zoom53Handler(GameMc6& g) { bindSpanners(g); }
void zoom57Handler(GameMc6& g) { bindRod(g); }
// The same binder serves main6's copy of the door, so a change to it shows in the room as well as
// in this close view.
void zoom58Handler(GameMc6& g) { bindFinalDoor(g); }

constexpr SceneEntry kScenes[] = {
    {"zoom53", zoom53Handler},
    {"zoom57", zoom57Handler},
    {"zoom58", zoom58Handler},
};

}  // namespace

std::span<const SceneEntry> viewScenes3() { return kScenes; }

}  // namespace wm::levels::level06
