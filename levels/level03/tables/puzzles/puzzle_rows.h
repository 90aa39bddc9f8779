// Level 3's puzzles as rows of the kit's engines. Lists index places from 1 ([0] unused); every
// entry starts a puzzle again from its start layout.
#pragma once

#include "kit/puzzles/ring_puzzle_clip.h"
#include "kit/puzzles/sequence_clip.h"
#include "kit/puzzles/sliding_tiles_clip.h"
#include "kit/puzzles/tile_swap_clip.h"

namespace wm::levels::level03 {

const kit::TileSwapTable& tileSwap16();       // zoom16: ten tiles N1 to N10 swap with a neighbour
const kit::SlidingTilesTable& slide50();      // zoom50: 23 cells N1 to N23, two of them empty
const kit::SequenceTable& sequence55();       // zoom55: the buttons n1 to n4 in order
const kit::RingPuzzleTable& rings56();        // zoom56: two rings of eight and six pipes out

}  // namespace wm::levels::level03
