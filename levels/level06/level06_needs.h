// Level 6's package needs as a whole: its scene groups and sounds over its label table.
#pragma once

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level06 {

kit::LevelNeeds level06Needs();

// Makes them known to the package tools under level 6.
void registerLevel06Needs();

}  // namespace wm::levels::level06
