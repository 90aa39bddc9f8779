// The two tile slides of the store as data for the kit's sliding tiles: "zoom63" (thirteen places,
// puzzle_clip3) and "zoom67" (ten places, puzzle4). Picture 1 is the empty place.
#pragma once

#include "kit/puzzles/sliding_tiles.h"

namespace wm::levels::level11 {

const kit::SlideTable& slideZoom63();  // frmArrz63, crctArrz63 and its goal (place 9 not looked at)
const kit::SlideTable& slideZoom67();  // frmArrz67, crctArrz67 and its goal

}  // namespace wm::levels::level11
