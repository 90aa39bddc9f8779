// Level 8's puzzles on the kit's engines, one binding each for the run of the level class object,
// bound by the views that show them (and the rooms' copies of their clips).
#pragma once

#include "kit/puzzles/game_puzzle_host.h"
#include "levels/level08/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level08 {

struct Puzzles {
    explicit Puzzles(kit::GameMc& level)
        : host(level),
          seq4(host, sequence4()),
          seq17(host, sequence17()),
          seq19(host, sequence19()),
          keypad10(host, level08::keypad10()),
          swap15(host, tileSwap15()),
          swap39(host, colourSwap39()),
          maze6(host, level08::maze6()),
          memory34(host, level08::memory34()) {}

    kit::GamePuzzleHost host;
    kit::SequenceClip seq4;         // zoom4
    kit::SequenceClip seq17;        // zoom17
    kit::SequenceClip seq19;        // zoom19
    kit::KeypadClip keypad10;       // zoom10
    kit::TileSwapClip swap15;       // zoom15
    kit::TileSwapClip swap39;       // zoom39, the colours
    kit::TokenPathClip maze6;       // iner6, the puzzle box
    kit::ShuffleMemoryClip memory34;  // zoom34
};

}  // namespace wm::levels::level08
