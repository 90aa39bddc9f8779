#include "levels/level02/scenes/scene_table.h"

namespace wm::levels::level02 {

std::span<const SceneEntry> viewScenesB() { return {}; }

}  // namespace wm::levels::level02
