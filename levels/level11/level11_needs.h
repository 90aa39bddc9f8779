// Level 11's package needs as a whole: its scene groups and the level's sounds, over its label
// table.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level11 {

kit::LevelNeeds level11Needs();

// Makes them known to the package tools under level 11.
void registerLevel11Needs();

// Each scene group's needs, in its folder's *_needs.cpp (the close views' in views/view_needs.cpp).
std::span<const kit::SceneNeeds> roomSceneNeeds(), closeViewNeeds(), closeUpNeeds(), hexAndSlideNeeds(),
    wheelAndGridNeeds();
// The box of zoom62 with its key hole and the file, as the close view and the store's copy have it.
std::span<const kit::ClipNeed> gasRodBoxNeeds();

}  // namespace wm::levels::level11
