// The close views zoom60 to zoom76 (the tile slides of zoom63 and zoom67 aside): their handlers.
#pragma once

#include "levels/level11/scenes/scene_table.h"

namespace wm::levels::level11 {

std::span<const SceneEntry> storeViewScenes();

}  // namespace wm::levels::level11
