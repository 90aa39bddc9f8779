// The dual-token maze of "iner6": two 6 by 6 grids in one board of 72 cells, cells 1 to 36 for
// token A and 37 to 72 for token B, moved together by R1 (up), R2 (right), R3 (down), R4 (left).
// Some passages are one-way; the goals (12 and 47) have no way out.
#include "levels/level08/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level08 {

namespace {

// z33puzarr2: by cell, the cell each button leads to; 0 is a wall.
constexpr kit::Directions kMoves[] = {
    {},
    {0, 2, 0, 0}, {0, 3, 8, 1}, {0, 0, 9, 2}, {0, 5, 10, 3}, {0, 0, 11, 4}, {0, 0, 12, 5},
    {0, 0, 13, 0}, {2, 0, 14, 0}, {3, 10, 15, 8}, {0, 11, 0, 9}, {5, 12, 0, 10}, {0, 0, 0, 0},
    {7, 0, 19, 0}, {8, 0, 20, 0}, {9, 0, 21, 0}, {10, 17, 22, 15}, {0, 0, 23, 0}, {12, 0, 24, 0},
    {13, 0, 25, 0}, {14, 0, 26, 0}, {15, 22, 27, 0}, {0, 23, 28, 21}, {17, 0, 29, 22}, {18, 0, 30, 0},
    {19, 0, 31, 0}, {20, 0, 32, 0}, {21, 28, 33, 0}, {22, 29, 34, 27}, {23, 0, 35, 28}, {24, 0, 36, 0},
    {25, 32, 0, 0}, {26, 0, 0, 31}, {27, 34, 0, 0}, {28, 35, 0, 33}, {29, 36, 0, 34}, {30, 0, 0, 35},
    {0, 38, 43, 0}, {0, 39, 0, 37}, {0, 0, 45, 38}, {0, 41, 46, 0}, {0, 42, 0, 40}, {0, 0, 48, 41},
    {37, 0, 49, 0}, {0, 0, 50, 0}, {39, 0, 51, 0}, {40, 0, 52, 0}, {0, 0, 0, 0}, {42, 0, 54, 0},
    {43, 0, 55, 0}, {44, 0, 56, 0}, {45, 0, 57, 0}, {46, 0, 58, 0}, {47, 0, 59, 0}, {48, 0, 60, 0},
    {49, 0, 61, 0}, {50, 0, 62, 0}, {51, 0, 63, 0}, {52, 0, 64, 0}, {53, 0, 65, 0}, {54, 0, 66, 0},
    {55, 0, 67, 0}, {56, 0, 68, 0}, {57, 0, 69, 0}, {58, 0, 70, 0}, {59, 0, 71, 0}, {60, 0, 72, 0},
    {61, 68, 0, 0}, {62, 0, 0, 67}, {63, 70, 0, 0}, {64, 0, 0, 69}, {65, 72, 0, 0}, {66, 0, 0, 71},
};

// z33puzarray2: token A (frame 2) on 7, token B (frame 3) on 43, blocks (frame 4) on 4, 6, 16.
constexpr int kStart[] = {0, 1, 1, 1, 4, 1, 4, 2, 1, 1, 1, 1, 1, 1, 1, 1, 4, 1, 1, 1, 1, 1, 1, 1, 1,
                          1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1,
                          1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

constexpr kit::PathTable kTokenB{.start = kStart, .moves = kMoves, .goal = 47, .token = 3, .empty = 1};

}  // namespace

// Solved, the box plays on from its frame 3 after 300 ms; the buttons take no more presses. Its
// stages and skip are the close-up's own steps.
const kit::TokenPathTable& maze6() {
    static constexpr kit::TokenPathTable kTable{
        .name = "z33puz",
        .path = {.start = kStart, .moves = kMoves, .goal = 12, .token = 2, .empty = 1},
        .cellStem = "n",
        .directionStem = "R",
        .directions = 4,
        .solvedFlag = "puz21_Corrected",
        .openDelayMs = 300,
        .reward = {},
        .second = &kTokenB,
        .openFrame = 3,
        .onPress = true,
    };
    return kTable;
}

}  // namespace wm::levels::level08
