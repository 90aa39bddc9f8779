/*
 * Keeps one picture number per place: reset() loads the start table, target() looks up where a
 * tile can slide, move() carries that out, and solved() compares the board with the goal table.
 */
#include "levels/level02/views_a/puzzles/sliding_tiles.h"

#include "levels/level02/tables/puzzles/puzzle_tables.h"

namespace wm::levels::level02 {

void SlidingTiles::reset() {
    const std::span<const int> start = frmArr2();
    pictures_.fill(0);
    // Slot 0 stays 0 because places count from 1, and so do places a short table doesn't reach.
    for (int p = 1; p <= kPlaces && p < static_cast<int>(start.size()); ++p) pictures_[p] = start[p];
}

int SlidingTiles::picture(int place) const { return place >= 1 && place <= kPlaces ? pictures_[place] : 0; }

int SlidingTiles::target(int place) const {
    const std::span<const Neighbours> lists = cArr2();
    if (place < 1 || place > kPlaces || place >= static_cast<int>(lists.size())) return 0;
    if (pictures_[place] == kEmpty) return 0;
    for (int n : lists[place]) {
        // A 0 ends a list shorter than its row.
        if (n == 0) break;
        if (picture(n) == kEmpty) return n;
    }
    return 0;
}

bool SlidingTiles::move(int place) {
    const int to = target(place);
    if (to == 0) return false;
    // Copy first: emptying the tile's place beforehand would lose its picture.
    pictures_[to] = pictures_[place];
    pictures_[place] = kEmpty;
    return true;
}

bool SlidingTiles::solved() const {
    const std::span<const int> goal = puzz11Goal();
    for (int p = 1; p <= kPlaces; ++p)
        if (p >= static_cast<int>(goal.size()) || pictures_[p] != goal[p]) return false;
    return true;
}

}  // namespace wm::levels::level02
