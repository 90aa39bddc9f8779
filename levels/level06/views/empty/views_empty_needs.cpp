// What the close views without content need of the package: their back arrow.
#include "levels/level06/common/need_parts.h"
#include "levels/level06/scenes/scene_groups.h"
#include "levels/level06/scenes/scene_needs.h"

namespace wm::levels::level06 {

std::span<const kit::SceneNeeds> emptyViewNeeds() {
    static const std::vector<kit::SceneNeeds> scenes = need_parts::groupNeeds({.scenes = emptyViewScenes()});
    return scenes;
}

}  // namespace wm::levels::level06
