// Level 9's package needs: every scene's clips, the level's sounds, over its label table.
#pragma once

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level09 {

kit::LevelNeeds level09Needs();

// Makes them known to the package tools under level 9.
void registerLevel09Needs();

}  // namespace wm::levels::level09
