// The scene handlers of "zoom48" to "zoom58".
#include "levels/level06/scenes/scene_groups.h"
#include "levels/level06/views_3/views_3.h"

namespace wm::levels::level06 {

namespace {

void zoom53Handler(GameMc6& g) { bindSpanners(g); }

constexpr SceneEntry kScenes[] = {
    {"zoom53", zoom53Handler},
};

}  // namespace

std::span<const SceneEntry> viewScenes3() { return kScenes; }

}  // namespace wm::levels::level06
