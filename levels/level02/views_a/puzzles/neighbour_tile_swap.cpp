/*
 * Keeps the picture of each place and checks moves against the puzzle's tables. Places count from
 * 1, so index 0 stays 0.
 */
#include "levels/level02/views_a/puzzles/neighbour_tile_swap.h"

#include <utility>

#include "levels/level02/tables/puzzles/puzzle_tables.h"

namespace wm::levels::level02 {

void NeighbourTileSwap::reset() {
    const std::span<const int> start = puzz19arr1();
    pictures_.fill(0);
    // Places beyond a short table keep 0, which canSwap() refuses on either side.
    for (int p = 1; p <= kPlaces && p < static_cast<int>(start.size()); ++p) pictures_[p] = start[p];
}

int NeighbourTileSwap::picture(int place) const { return place >= 1 && place <= kPlaces ? pictures_[place] : 0; }

bool NeighbourTileSwap::canSwap(int first, int second) const {
    const std::span<const Neighbours> lists = puzz19adjarr();
    // Only the first place must hold a piece; the second may be empty, which is how pieces travel.
    if (first == second || picture(first) == 0 || picture(second) == 0 || isEmpty(first)) return false;
    if (first >= static_cast<int>(lists.size())) return false;
    for (int n : lists[first]) {
        // A 0 ends a list before its full length.
        if (n == 0) break;
        if (n == second) return true;
    }
    return false;
}

bool NeighbourTileSwap::swap(int first, int second) {
    if (!canSwap(first, second)) return false;
    std::swap(pictures_[first], pictures_[second]);
    return true;
}

bool NeighbourTileSwap::solved() const {
    for (const PlacePicture& g : puzz19Goal())
        if (picture(g.place) != g.picture) return false;
    return true;
}

}  // namespace wm::levels::level02
