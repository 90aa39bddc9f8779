// Level 12's package needs as a whole: every scene group's clips and the level's sounds, over its
// label table.
#pragma once

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level12 {

kit::LevelNeeds level12Needs();

// Makes them known to the package tools under level 12.
void registerLevel12Needs();

}  // namespace wm::levels::level12
