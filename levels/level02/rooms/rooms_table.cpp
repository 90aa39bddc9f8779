#include "levels/level02/scenes/scene_table.h"

namespace wm::levels::level02 {

std::span<const SceneEntry> roomScenes() { return {}; }

}  // namespace wm::levels::level02
