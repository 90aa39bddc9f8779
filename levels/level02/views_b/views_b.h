// State that level 2's close views "zoom23" to "zoom44" keep for the run of one level class
// object. None of it is saved: every entry to an unsolved panel starts it afresh.
#pragma once

#include <string>

#include "runtime/display/clip.h"

namespace wm::levels::level02 {

struct ViewsB {
    // zoom32, the pair-matching panel: presses since the last group found, and their names
    int puzz32count = 0;
    std::string puzz32st;

    // zoom43, the token path: the token's cell, the direction pressed, the cell it aims at
    int puzz43ist1 = 1;
    int puzz43ist2 = 0;
    int puzz43tempnum = 0;
};

}  // namespace wm::levels::level02
