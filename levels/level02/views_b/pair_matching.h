// The rule of zoom32's pair-matching panel: eleven buttons in five groups (four pairs and one
// three), each group lighting its two lamps once its buttons are pressed one after the other.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace wm::levels::level02 {

struct PairGroup {
    std::array<const char*, 3> buttons;  // nullptr ends a pair
    const char* lampS;
    const char* lampK;
};

std::span<const PairGroup> puzz32Groups();

struct PairPress {
    enum Kind {
        Waits,    // the presses may still become a group
        Matched,  // the presses are group `group`: count and text start again
        Missed,   // three presses that are no group: count and text start again, all buttons up
    } kind = Waits;
    int group = -1;  // index into puzz32Groups()
};

// One press: the name joins the pressed text (puzz32st) and the count (puzz32count) goes up.
PairPress pressPair(int& count, std::string& text, std::string_view button);

}  // namespace wm::levels::level02
