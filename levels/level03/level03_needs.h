// Level 3's package needs as a whole: the rooms, the two groups of close views, the item
// close-ups and the level's sounds, over its label table.
#pragma once

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level03 {

kit::LevelNeeds level03Needs();

// Makes them known to the package tools under level 3.
void registerLevel03Needs();

}  // namespace wm::levels::level03
