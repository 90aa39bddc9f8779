// Level 7's package needs as a whole: every scene's clips and the level's sounds, over its label
// table.
#pragma once

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level07 {

kit::LevelNeeds level07Needs();

// Makes them known to the package tools under level 7.
void registerLevel07Needs();

}  // namespace wm::levels::level07
