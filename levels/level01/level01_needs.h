// Level 1's package needs as a whole: every scene group's clips, the puzzles' clips and the
// level's sounds, over its label table.
#pragma once

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level01 {

kit::LevelNeeds level01Needs();

// Makes them known to the package tools under level 1.
void registerLevel01Needs();

}  // namespace wm::levels::level01
