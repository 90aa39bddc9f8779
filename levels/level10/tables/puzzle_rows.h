// Level 10's puzzles as rows of the kit's puzzle engines.
#pragma once

#include "kit/puzzles/ring_puzzle_clip.h"
#include "kit/puzzles/sequence_clip.h"
#include "kit/puzzles/sliding_tiles_clip.h"
#include "kit/puzzles/tile_swap_clip.h"

namespace wm::levels::level10 {

const kit::RingPuzzleTable& ringPuzzle2();  // zoom2, the twelve-tile ring
const kit::SequenceTable& tapSequence9();   // zoom9, the two buttons
const kit::SequenceTable& tapSequence18();  // zoom18, the five buttons
const kit::TileSwapTable& tileSwap51();       // zoom51, sixteen tiles
const kit::SlidingTilesTable& slidingTiles52();  // zoom52, the 3 x 3 slide at its stage "a2"

}  // namespace wm::levels::level10
