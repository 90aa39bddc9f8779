#include "levels/level01/puzzles/ring_puzzle.h"

#include "levels/level01/tables/puzzle_tables.h"

namespace wm::levels::level01 {

void RingPuzzle::reset() {
    pictures_ = frmArr;
}

int RingPuzzle::picture(int tile) const {
    return tile >= 1 && tile <= kTiles ? pictures_[tile] : 0;
}

std::span<const int> RingPuzzle::ring(int id) {
    if (id == 1) return arrWheel0;
    if (id == 2) return arrWheel1;
    return {};
}

// From the last place down to the second each tile takes the picture of the one before it; the
// first takes what the last showed.
void RingPuzzle::turn(int id) {
    const std::span<const int> r = ring(id);
    if (r.empty()) return;
    const int last = pictures_[r.back()];
    for (size_t i = r.size() - 1; i > 0; --i) pictures_[r[i]] = pictures_[r[i - 1]];
    pictures_[r.front()] = last;
}

bool RingPuzzle::solved() const {
    for (int t = 1; t <= kTiles; ++t)
        if (pictures_[t] != final_array[t]) return false;
    return true;
}

}  // namespace wm::levels::level01
