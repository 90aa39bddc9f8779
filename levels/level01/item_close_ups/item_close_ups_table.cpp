#include "levels/level01/scenes/scene_table.h"

namespace wm::levels::level01 {

std::span<const SceneEntry> itemCloseUpScenes() { return {}; }

}  // namespace wm::levels::level01
