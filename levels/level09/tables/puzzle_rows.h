// Level 9's puzzles of rooms 3 and 4 as rows of the kit's engines.
#pragma once

#include <span>

#include "kit/puzzles/pair_matching_clip.h"
#include "kit/puzzles/tile_swap_clip.h"
#include "kit/puzzles/token_path_clip.h"

namespace wm::levels::level09 {

const kit::TokenPathTable& tokenPath34();       // zoom34, m3zoom34 at "s2"
const kit::PairMatchingTable& pairMatching44(); // zoom44, m4zoom44
const kit::TileSwapTable& photoSwap50();        // zoom50, m4zoom50 at "s2"

// The one-dial lock of zoom6 (m2zoom6 at "s1"): the frame its dial must show.
int dialGoal6();
// The wheel swap of zoom20: the wheel (frame) each ring place i1 to i5 must hold, in ring order.
std::span<const int> ringGoal20();

}  // namespace wm::levels::level09
