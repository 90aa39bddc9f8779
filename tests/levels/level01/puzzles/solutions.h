// Known solutions of the ring and sliding-tile puzzles from their start layouts.
#pragma once

#include <array>

namespace wm::levels::level01::test {

// Ring buttons in order: 1 is n1, 2 is n2.
inline constexpr std::array<int, 33> kRingSolution = {1, 1, 1, 1, 1, 2, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 2,
                                                      2, 2, 2, 2, 2, 1, 1, 2, 2, 1, 1, 1, 2, 2, 2, 2};

// Places tapped in order, each sliding its tile into the empty place.
inline constexpr std::array<int, 62> kTileSolution = {
    14, 9,  4,  3,  8,  7,  12, 13, 14, 9,  8,  7,  12, 16, 14, 9,  10, 15, 14, 9,  4,
    5,  10, 9,  4,  3,  2,  7,  6,  11, 12, 13, 14, 9,  8,  7,  6,  1,  2,  7,  12, 16,
    14, 13, 8,  3,  2,  7,  6,  11, 12, 16, 13, 8,  7,  6,  11, 12, 16, 13, 14, 16};

}  // namespace wm::levels::level01::test
