// What level 3's own puzzles keep between clicks. Layouts are rebuilt at every entry; the slide's
// last vacated cell lasts across visits, within one game.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/display/clip.h"

namespace wm::levels::level03 {

struct TileSwapState {  // zoom16
    rt::WeakClip mc10, mc20;  // first and second tile chosen
    std::vector<rt::WeakClip> temparr2;
    bool selecte12 = false;   // a chosen pair is being handled
    int count3 = 0, count4 = 0;  // finished tweens of the swap's two rounds
    std::array<std::pair<double, double>, 11> homes{};
};

struct PuzzleState {
    TileSwapState zoom16;
    std::string tempz50name;  // zoom50: the cell the last move left
};

}  // namespace wm::levels::level03
