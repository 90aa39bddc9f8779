// Level 9's puzzles of rooms 3 and 4 as rows of the kit's engines.
#pragma once

#include "kit/puzzles/pair_matching_clip.h"
#include "kit/puzzles/tile_swap_clip.h"
#include "kit/puzzles/token_path_clip.h"

namespace wm::levels::level09 {

const kit::TokenPathTable& tokenPath34();       // zoom34, m3zoom34 at "s2"
const kit::PairMatchingTable& pairMatching44(); // zoom44, m4zoom44
const kit::TileSwapTable& photoSwap50();        // zoom50, m4zoom50 at "s2"

}  // namespace wm::levels::level09
