// Level 3's puzzles on the kit's engines, one binding each for the run of the level class object,
// bound by the views that show them.
#pragma once

#include "kit/puzzles/game_puzzle_host.h"
#include "levels/level03/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level03 {

struct Puzzles {
    explicit Puzzles(kit::GameMc& level)
        : host(level),
          tileSwap16(host, level03::tileSwap16()),
          slide50(host, level03::slide50()),
          sequence55(host, level03::sequence55()),
          rings56(host, level03::rings56()) {}

    kit::GamePuzzleHost host;
    kit::TileSwapClip tileSwap16;    // zoom16
    kit::SlidingTilesClip slide50;   // zoom50
    kit::SequenceClip sequence55;    // zoom55
    kit::RingPuzzleClip rings56;     // zoom56
};

}  // namespace wm::levels::level03
