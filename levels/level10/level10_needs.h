// Level 10's package needs as a whole: the rooms and item close-ups, the three groups of close
// views and the level's sounds, over its label table.
#pragma once

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level10 {

kit::LevelNeeds level10Needs();

// Makes them known to the package tools under level 10.
void registerLevel10Needs();

}  // namespace wm::levels::level10
