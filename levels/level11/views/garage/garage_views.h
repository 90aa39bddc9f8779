// The garage's close views and the first of the workshop's, zoom15 to zoom33: their handlers.
#pragma once

#include "levels/level11/scenes/scene_table.h"

namespace wm::levels::level11 {

std::span<const SceneEntry> garageViewScenes();

}  // namespace wm::levels::level11
