// The yard's close views, zoom1 to zoom14: their handlers.
#pragma once

#include "levels/level11/scenes/scene_table.h"

namespace wm::levels::level11 {

std::span<const SceneEntry> yardViewScenes();

}  // namespace wm::levels::level11
