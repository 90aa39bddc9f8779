// Level 10's puzzles on the kit's engines, one binding each for the run of the level class
// object, bound by the views that show them.
#pragma once

#include "kit/puzzles/game_puzzle_host.h"
#include "kit/puzzles/ring_puzzle_clip.h"
#include "kit/puzzles/sequence_clip.h"
#include "kit/puzzles/sliding_tiles_clip.h"
#include "kit/puzzles/tile_swap_clip.h"
#include "levels/level10/common/slot_filling.h"
#include "levels/level10/tables/puzzle_rows.h"

namespace wm::levels::level10 {

struct Puzzles {
    explicit Puzzles(kit::GameMc& level)
        : host(level),
          ring2(host, ringPuzzle2()),
          taps9(host, tapSequence9()),
          taps18(host, tapSequence18()),
          slots16(level, host),
          swap51(host, tileSwap51()),
          slide52(host, slidingTiles52()) {}

    kit::GamePuzzleHost host;
    kit::RingPuzzleClip ring2;  // zoom2
    kit::SequenceClip taps9;    // zoom9
    kit::SequenceClip taps18;   // zoom18
    SlotFilling slots16;        // zoom16
    kit::TileSwapClip swap51;   // zoom51
    kit::SlidingTilesClip slide52;  // zoom52, at its stage "a2"
};

}  // namespace wm::levels::level10
