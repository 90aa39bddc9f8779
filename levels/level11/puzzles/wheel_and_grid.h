// The wheel transfer of "zoom52" and the twin-piece grid of "zoom59": their scene handlers.
#pragma once

#include "levels/level11/scenes/scene_table.h"

namespace wm::levels::level11 {

std::span<const SceneEntry> wheelAndGridScenes();

}  // namespace wm::levels::level11
