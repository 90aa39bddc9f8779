// The close views zoom60 to zoom76 (the tile slides of zoom63 and zoom67 aside): their handlers.
#pragma once

#include "levels/level11/scenes/scene_table.h"
#include "runtime/display/clip.h"

namespace wm::levels::level11 {

// The box of the gas tube rod on a box7: the close view's, or the store's copy, which plays the
// same. Opened by the rod, its key hole i1 takes key 64 and gives the file.
void bindGasRodBox(GameMc11& g, const rt::ClipPtr& box7);

std::span<const SceneEntry> storeViewScenes();

}  // namespace wm::levels::level11
