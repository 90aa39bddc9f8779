// The scene handlers of "zoom33" to "zoom47".
#include "levels/level06/scenes/scene_groups.h"
#include "levels/level06/views_2/views_2.h"

namespace wm::levels::level06 {

namespace {

void zoom33Handler(GameMc6& g) { bindMaze(g); }
void zoom41Handler(GameMc6& g) { bindSequence41(g); }
void zoom45Handler(GameMc6& g) { bindLevers45(g); }

// A view takes part in this group only through a row here: zoom34, for example, has none, so the
// group offers no handler for it.
constexpr SceneEntry kScenes[] = {
    {"zoom33", zoom33Handler},
    {"zoom41", zoom41Handler},
    {"zoom45", zoom45Handler},
};

}  // namespace

std::span<const SceneEntry> viewScenes2() { return kScenes; }

}  // namespace wm::levels::level06
