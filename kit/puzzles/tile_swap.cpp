/*
 * Keeps one picture per place and trades two of them when canSwap agrees; solved compares the
 * places with the goal list.
 */
#include "kit/puzzles/tile_swap.h"

#include <utility>

namespace wm::kit {

void TileSwap::reset() { pictures_.assign(table_.start.begin(), table_.start.end()); }

int TileSwap::picture(int place) const { return place >= 1 && place <= places() ? pictures_[place] : 0; }

bool TileSwap::canSwap(int first, int second) const {
    if (first == second || picture(first) == 0 || picture(second) == 0 || isEmpty(first)) return false;
    if (table_.intoEmpty && !isEmpty(second)) return false;
    if (table_.swaps.empty()) return true;
    // A place beyond the end of a swap table has no list, so it cannot start a swap.
    if (first >= static_cast<int>(table_.swaps.size())) return false;
    for (int n : table_.swaps[first]) {
        if (n == 0) break;
        if (n == second) return true;
    }
    return false;
}

bool TileSwap::swap(int first, int second) {
    if (!canSwap(first, second)) return false;
    std::swap(pictures_[first], pictures_[second]);
    return true;
}

bool TileSwap::solved() const {
    for (int p = 1; p <= places(); ++p) {
        // A goal list shorter than the board leaves the remaining places unchecked, just as a 0
        // does.
        const int goal = p < static_cast<int>(table_.goal.size()) ? table_.goal[p] : 0;
        if (goal != 0 && pictures_[p] != goal) return false;
    }
    return true;
}

}  // namespace wm::kit
