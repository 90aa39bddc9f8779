#include "levels/level11/tables/hex_board.h"

namespace wm::levels::level11 {

namespace {

using kit::PlaceList;

// clang-format off
// by row: 1-6, 7-11, 12-17, 18-22, 23-28, 29-33
constexpr int arrs1[] = {0,
    1, 3, 2, 1, 4, 5,
    2, 3, 4, 2, 5,
    4, 3, 5, 1, 4, 3,
    5, 1, 4, 3, 2,
    4, 3, 4, 3, 1, 3,
    2, 4, 3, 2, 4};
constexpr int goal[] = {0,
    1, 2, 2, 3, 3, 1,
    2, 5, 2, 2, 3,
    4, 2, 5, 5, 3, 1,
    4, 1, 3, 5, 3,
    1, 4, 3, 3, 3, 4,
    4, 4, 4, 4, 4};
// A cell of a row of six at place p touches p - 1 and p + 1 of its row and p - 1 and p of the rows
// of five above and below; a cell of a row of five touches p - 1 and p + 1 of its row and p and
// p + 1 of the rows of six above and below.
constexpr PlaceList adjarr1[] = {
    {},
    {2, 7}, {1, 3, 7, 8}, {2, 4, 8, 9}, {3, 5, 9, 10}, {4, 6, 10, 11}, {5, 11},
    {1, 2, 8, 12, 13}, {2, 3, 7, 9, 13, 14}, {3, 4, 8, 10, 14, 15}, {4, 5, 9, 11, 15, 16}, {5, 6, 10, 16, 17},
    {7, 13, 18}, {7, 8, 12, 14, 18, 19}, {8, 9, 13, 15, 19, 20}, {9, 10, 14, 16, 20, 21}, {10, 11, 15, 17, 21, 22}, {11, 16, 22},
    {12, 13, 19, 23, 24}, {13, 14, 18, 20, 24, 25}, {14, 15, 19, 21, 25, 26}, {15, 16, 20, 22, 26, 27}, {16, 17, 21, 27, 28},
    {18, 24, 29}, {18, 19, 23, 25, 29, 30}, {19, 20, 24, 26, 30, 31}, {20, 21, 25, 27, 31, 32}, {21, 22, 26, 28, 32, 33}, {22, 27, 33},
    {23, 24, 30}, {24, 25, 29, 31}, {25, 26, 30, 32}, {26, 27, 31, 33}, {27, 28, 32},
};
// clang-format on

constexpr kit::SlideTable kHexBoard{arrs1, goal, adjarr1, 1};

constexpr kit::TileSwapTable kHexSwap{
    .name = "puzzle_clip1", .tiles = {.start = arrs1, .goal = goal, .swaps = adjarr1, .empty = 1, .intoEmpty = true},
    .placeStem = "N", .moveSeconds = 0.3, .glow = {.color = 0xffffff, .alpha = 1, .blurX = 10, .blurY = 10, .inner = true},
    .busyMs = 100, .solvedFlag = "puzzlesolved42_2", .skip = {.child = "skip_btn", .clueFlag = "puzzlesolved27", .key = "skipclkfun1"},
    .lockWhileOpening = false, .openFrame = 2, .reward = {.child = "obj22", .picture = 22, .takenFlag = "obj22_taken"},
    .clueFlag = "puzzlesolved27", .usedItem = 63, .chooseSound = "epi1click", .settleScale = 0.13,
    .lockClipOnly = true, .targetMark = "m", .ownScale = true, .cancelScale = 0.13, .swapBusyMs = 10};

}  // namespace

const kit::SlideTable& hexBoard() { return kHexBoard; }
const kit::TileSwapTable& hexSwap() { return kHexSwap; }

}  // namespace wm::levels::level11
