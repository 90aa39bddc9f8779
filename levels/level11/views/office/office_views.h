// The close views zoom35 to zoom58 (the wheel transfer puzzle of zoom52 aside): their handlers.
#pragma once

#include "levels/level11/scenes/scene_table.h"

namespace wm::levels::level11 {

std::span<const SceneEntry> officeViewScenes();

}  // namespace wm::levels::level11
