// Level 11's package needs as a whole: its scene groups and the level's sounds, over its label
// table.
#pragma once

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level11 {

kit::LevelNeeds level11Needs();

// Makes them known to the package tools under level 11.
void registerLevel11Needs();

}  // namespace wm::levels::level11
