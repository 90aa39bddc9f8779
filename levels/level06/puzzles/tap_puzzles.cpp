#include "levels/level06/puzzles/tap_puzzles.h"

namespace wm::levels::level06 {

SequencePress pressSequence(std::string& entered, std::string_view button, std::string_view answer) {
    entered += button;
    if (entered.empty()) return SequencePress::Goes;
    const size_t last = entered.size() - 1;
    if (last >= answer.size() || entered[last] != answer[last]) {
        entered.clear();
        return SequencePress::Cleared;
    }
    return entered == answer ? SequencePress::Spelt : SequencePress::Goes;
}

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

void NeighbourSlide::reset() {
    for (int i = 1; i <= kTileCells; ++i) frames_[puzz30mainArray[i]] = puzz30array[i];
}

int NeighbourSlide::posvalue(int cell) const {
    if (cell < 1 || cell > kTileCells) return 0;
    for (int n : puzz30adj[cell])
        if (n >= 1 && n <= kTileCells && frames_[n] == 1) return n;
    return 0;
}

bool NeighbourSlide::tap(int cell) {
    const int to = posvalue(cell);
    if (to == 0 || frames_[cell] == 1) return false;
    frames_[to] = frames_[cell];
    frames_[cell] = 1;
    return true;
}

bool NeighbourSlide::atGoal() const {
    for (int k = 1; k <= kTileCells; ++k)
        if (frames_[k] != puzz30goal[k]) return false;
    return true;
}

}  // namespace wm::levels::level06
