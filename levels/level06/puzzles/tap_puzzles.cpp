#include "levels/level06/puzzles/tap_puzzles.h"

namespace wm::levels::level06 {

void ColourCounter::press(char colour) {
    for (size_t i = 0; i < puzz15counts.size(); ++i)
        if (puzz15counts[i].colour == colour) ++counts_[i];
}

int ColourCounter::count(char colour) const {
    for (size_t i = 0; i < puzz15counts.size(); ++i)
        if (puzz15counts[i].colour == colour) return counts_[i];
    return 0;
}

bool ColourCounter::right() const {
    for (size_t i = 0; i < puzz15counts.size(); ++i)
        if (counts_[i] != puzz15counts[i].presses) return false;
    return true;
}

void LetterKeypad::press(int key) {
    if (key >= 1 && key < static_cast<int>(strArr.size())) typed_ += strArr[key];
}

bool DotPath::tap(int dot) {
    if (puzz49count >= 1 && puzz49count <= kLines && dot == puzz49arr[puzz49count]) {
        ++puzz49count;
        return true;
    }
    puzz49count = 1;
    return false;
}

}  // namespace wm::levels::level06
