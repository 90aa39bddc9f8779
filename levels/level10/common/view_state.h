// What level 10's close views keep between their visits while one game lasts, and never save:
// entries of tap sequences and counts of light sequences. A game start (new or continued) clears
// it all, so a half-tapped sequence never carries into the next game.
#pragma once

#include <string>

namespace wm::levels::level10 {

struct ViewState {
    std::string puzz17stz3;  // zoom17's entry
    int puzz21countz3 = 0;   // zoom21's right taps so far
    std::string puzz30str;   // zoom30's pair under way, emptied on every entry

    void reset() { *this = {}; }
};

}  // namespace wm::levels::level10
