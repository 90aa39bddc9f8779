// Level 3's puzzles on the kit's engines, one binding each for the run of the level class object,
// bound by the views that show them.
#pragma once

#include "kit/puzzles/game_puzzle_host.h"
#include "kit/puzzles/sequence_clip.h"
#include "levels/level03/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level03 {

struct Puzzles {
    explicit Puzzles(kit::GameMc& level) : host(level), sequence55(host, level03::sequence55()) {}

    kit::GamePuzzleHost host;
    kit::SequenceClip sequence55;  // zoom55
};

}  // namespace wm::levels::level03
