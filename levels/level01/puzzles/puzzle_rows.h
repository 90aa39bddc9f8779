// Level 1's puzzles as rows of the kit's puzzle engines: which clip, children, flags, sounds and
// rewards each one binds.
#pragma once

#include "kit/puzzles/ring_puzzle_clip.h"
#include "kit/puzzles/sequence_clip.h"
#include "kit/puzzles/sliding_tiles_clip.h"

namespace wm::levels::level01 {

extern const kit::RingPuzzleTable kRingPuzzle;       // fmain6_puz1: zoom34, and its copy in main6
extern const kit::SlidingTilesTable kSlidingTiles;  // stage "a" of fmain9_puz1: zoom46, and main9
extern const kit::SequenceTable kColourSequence;    // fmain6_color1: zoom35, and its copy in main6

}  // namespace wm::levels::level01
