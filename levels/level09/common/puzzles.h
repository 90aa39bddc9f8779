// Level 9's puzzles of rooms 3 and 4 on the kit's engines, one binding each for the run of the
// level class object. Their views start them; the rooms' copies hold no tiles and only show the
// clip's stage.
#pragma once

#include "kit/puzzles/game_puzzle_host.h"
#include "levels/level09/tables/puzzle_rows.h"

namespace wm::levels::level09 {

struct Puzzles {
    explicit Puzzles(kit::GameMc& level)
        : host(level), path34(host, tokenPath34()), pairs44(host, pairMatching44()), photo50(host, photoSwap50()) {}

    kit::GamePuzzleHost host;
    kit::TokenPathClip path34;    // zoom34
    kit::PairMatchingClip pairs44;  // zoom44
    kit::TileSwapClip photo50;    // zoom50
};

}  // namespace wm::levels::level09
