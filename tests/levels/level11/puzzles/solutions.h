// Ways through the hex board and the two tile slides from their start layouts, found by a search
// over the tables; the walkthrough pieces play the same moves.
#pragma once

#include <array>
#include <utility>

namespace wm::test::level11 {

// (piece, empty cell) in order
inline constexpr std::pair<int, int> kHexMoves[] = {
    {13, 19}, {21, 27}, {22, 21}, {16, 22}, {11, 16}, {5, 11}, {21, 15}, {16, 21}, {11, 16}, {6, 11},
    {18, 13}, {23, 18}, {29, 23}, {30, 29}, {25, 30}, {20, 25}, {19, 20}, {14, 19}, {9, 14}, {8, 9},
    {9, 4}, {4, 5}, {2, 8}, {8, 9}, {13, 8}, {9, 4}, {15, 9}, {16, 15}, {11, 16}, {17, 11},
    {19, 13}, {14, 19}, {15, 14}, {16, 15}, {22, 17}, {28, 22}, {22, 16}, {17, 22}, {22, 28}, {27, 22},
    {26, 27}, {32, 26}, {31, 32}, {25, 31}, {26, 25}, {32, 26}, {31, 32}, {30, 31}, {24, 30}, {19, 24},
    {25, 19}, {30, 25}, {24, 30}, {18, 24}, {19, 18}, {14, 19}, {13, 14}, {7, 2}, {18, 13}, {23, 18},
    {13, 7}, {18, 13}, {19, 18},
};

// the tiles tapped, in order
inline constexpr int kSlide63Taps[] = {6, 7, 10, 8, 3, 2, 4, 6, 7, 5, 3, 8, 13, 12, 10, 7, 6, 11, 12, 10, 8,
                                       7, 6, 1, 2, 3, 5, 7, 8, 13, 3, 2, 4, 6, 7, 5, 4, 2, 3, 5, 7};
inline constexpr int kSlide67Taps[] = {3, 4, 7, 10, 9, 8, 5, 2, 3, 6, 5, 2, 3, 4, 7, 6, 3, 1};

}  // namespace wm::test::level11
