// Level 2's puzzles on the kit's engines, one binding each for the run of the level class object,
// bound by the views that show them.
#pragma once

#include "kit/puzzles/game_puzzle_host.h"
#include "kit/puzzles/pair_matching_clip.h"
#include "kit/puzzles/ring_puzzle_clip.h"
#include "kit/puzzles/sequence_clip.h"
#include "kit/puzzles/sliding_tiles_clip.h"
#include "kit/puzzles/step_dial_clip.h"
#include "kit/puzzles/tile_swap_clip.h"
#include "kit/puzzles/token_path_clip.h"
#include "levels/level02/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level02 {

struct Puzzles {
    explicit Puzzles(kit::GameMc& level)
        : host(level),
          ring6(host, ringPuzzle6()),
          tiles11(host, slidingTiles11()),
          code30(host, cardSlotCode()),
          code37(host, shelfCode()),
          code40(host, readerCode()),
          pairs32(host, pairPanel32()),
          path43(host, tokenPath43()),
          dials45(host, stepDials45()),
          swap19(host, tileSwap19()),
          swap59(host, tileSwap59()) {}

    kit::GamePuzzleHost host;
    kit::RingPuzzleClip ring6;       // zoom6
    kit::SlidingTilesClip tiles11;   // zoom11
    kit::SequenceClip code30;        // zoom30, the card slot
    kit::SequenceClip code37;        // zoom37, the shelf
    kit::SequenceClip code40;        // zoom40, the finger-print reader
    kit::PairMatchingClip pairs32;   // zoom32
    kit::TokenPathClip path43;       // zoom43
    kit::StepDialClip dials45;       // zoom45
    kit::TileSwapClip swap19;        // zoom19, once its coins are in
    kit::TileSwapClip swap59;        // zoom59
};

}  // namespace wm::levels::level02
