// Level 2's puzzles as rows of the kit's puzzle engines: which clip, children, flags, sounds and
// rewards each one binds.
#pragma once

#include "kit/puzzles/pair_matching_clip.h"
#include "kit/puzzles/ring_puzzle_clip.h"
#include "kit/puzzles/sequence_clip.h"
#include "kit/puzzles/sliding_tiles_clip.h"
#include "kit/puzzles/step_dial_clip.h"
#include "kit/puzzles/tile_swap_clip.h"
#include "kit/puzzles/token_path_clip.h"

namespace wm::levels::level02 {

const kit::RingPuzzleTable& ringPuzzle6();         // zoom6
const kit::SlidingTilesTable& slidingTiles11();   // zoom11
const kit::SequenceTable& cardSlotCode();         // zoom30
const kit::SequenceTable& shelfCode();            // zoom37
const kit::SequenceTable& readerCode();           // zoom40
const kit::PairMatchingTable& pairPanel32();      // zoom32
const kit::TokenPathTable& tokenPath43();         // zoom43
const kit::StepDialPanelTable& stepDials45();     // zoom45
const kit::TileSwapTable& tileSwap19();           // zoom19, frame 2
const kit::TileSwapTable& tileSwap59();           // zoom59

}  // namespace wm::levels::level02
