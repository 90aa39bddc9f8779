/*
 * Hands tests fixed press and swap lists, each built on the first call and then shared, so the
 * returned references stay valid and a test can loop over them directly.
 */
#include "tests/levels/level02/views_a/solutions.h"

namespace wm::levels::level02::test {

const std::vector<int>& ringPuzzleSolution() {
    static const std::vector<int> rings = {
        3, 1, 1, 1, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 3, 1, 2, 2, 2, 2, 2,
        2, 1, 2, 2, 2, 2, 1, 3, 3, 3, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3,
    };
    return rings;
}

// Found by a breadth-first search; the tables' own tests show that none is shorter.
const std::vector<int>& slidingTilesSolution() {
    static const std::vector<int> presses = {
        4, 14, 12, 7, 9, 1, 2, 10, 5, 4, 14, 13, 8, 16, 15, 7, 9, 1, 3,
        11, 6, 4, 14, 17, 9, 1, 4, 14, 9, 10, 8, 16, 17, 9, 11, 10, 8, 9,
    };
    return presses;
}

const std::vector<std::pair<int, int>>& tileSwapSolution() {
    // Order matters, as each swap acts on what the earlier ones left: {1, 5} then {5, 6} carries
    // the tile from place 1 to place 6.
    static const std::vector<std::pair<int, int>> swaps = {
        {1, 5}, {5, 6}, {2, 5}, {5, 7}, {3, 5}, {6, 8}, {5, 6}, {4, 5}, {6, 9}, {9, 12}, {7, 9}, {5, 7}, {7, 10}, {9, 11},
    };
    return swaps;
}

}  // namespace wm::levels::level02::test
