// Level 12's puzzle layouts that run on the kit's engines.
#pragma once

#include "kit/puzzles/own_puzzle.h"
#include "kit/puzzles/sliding_tiles.h"

namespace wm::levels::level12 {

// The ring slide of "zoom12": 25 tiles on three rings of eight round a centre (frame 4 is the
// gap). Outer tile k is next to middle tile k + 8, which is next to inner tile k + 16; every inner
// tile is next to the centre, 25. Solved when the outer ring shows only picture 1, the middle ring
// 2, the inner ring 3, and the gap is back in the centre.
const kit::SlideTable& ringSlide();

// The frames of the two puzzles of the level's own: the wheels and arms of "zoom22" and the twin
// discs of "zoom33" (views/puzzles/).
const kit::OwnPuzzle& wheelArmsFrame();
const kit::OwnPuzzle& twinDiscsFrame();

}  // namespace wm::levels::level12
