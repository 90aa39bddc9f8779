// Level 6's puzzles on the kit's clip bindings, one each for the run of the level class object,
// bound by the views (and room copies) that show them.
#pragma once

#include "kit/puzzles/game_puzzle_host.h"
#include "kit/puzzles/sequence_clip.h"
#include "kit/puzzles/sliding_tiles_clip.h"

namespace wm::levels::level06 {

const kit::SequenceTable& leverTaps20();
const kit::SlidingTilesTable& tiles30();
const kit::SequenceTable& buttons41();
const kit::SequenceTable& twoButtons48();

struct Puzzles {
    explicit Puzzles(kit::GameMc& level)
        : host(level), lever20(host, leverTaps20()), tiles30(host, level06::tiles30()),
          buttons41(host, level06::buttons41()), buttons48(host, twoButtons48()) {}

    kit::GamePuzzleHost host;
    kit::SequenceClip lever20;      // zoom20, and main2's copy
    kit::SlidingTilesClip tiles30;  // zoom30
    kit::SequenceClip buttons41;    // zoom41
    kit::SequenceClip buttons48;    // zoom48, and main4's copy
};

}  // namespace wm::levels::level06
