// Level 2's package needs as a whole: the rooms and item close-ups, the three groups of close
// views and the level's sounds, over its label table.
#pragma once

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level02 {

kit::LevelNeeds level02Needs();

// Makes them known to the package tools under level 2.
void registerLevel02Needs();

}  // namespace wm::levels::level02
