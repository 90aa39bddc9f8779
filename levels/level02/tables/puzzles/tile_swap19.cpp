#include "levels/level02/tables/puzzles/puzzle_rows.h"
#include "levels/level02/tables/puzzles/puzzle_tables.h"

namespace wm::levels::level02 {

namespace {

constexpr int kStart[] = {0, 2, 3, 4, 5, 1, 1, 1, 1, 1, 1, 1, 1};

// Places 1 to 4 are in no list: they can only hand their piece to place 5, and stay empty after.
constexpr Neighbours kSwaps[] = {
    {},
    {5}, {5}, {5}, {5},  // 1 to 4
    {6, 7},              // 5
    {5, 8, 9},           // 6
    {5, 9, 10},          // 7
    {6},                 // 8
    {6, 7, 11, 12},      // 9
    {7},                 // 10
    {9},                 // 11
    {9},                 // 12
};

// Only places 8, 10, 11 and 12 are looked at.
constexpr int kGoal[] = {0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 5, 3, 4};

}  // namespace

std::span<const int> puzz19arr1() { return kStart; }
std::span<const Neighbours> puzz19adjarr() { return kSwaps; }
std::span<const int> puzz19Goal() { return kGoal; }

// On frame 2 of puzz19, once the coins are in; picture 1 is an empty place. Solved, the clip
// plays its solved animation from frame 3 after 500 ms, under the input lock, onto the access
// card, item 12.
const kit::TileSwapTable& tileSwap19() {
    static constexpr kit::TileSwapTable kTable{
        .name = "puzz19",
        .tiles = {kStart, kGoal, kSwaps, 1},
        .placeStem = "i",
        .moveSeconds = 0.5,
        .glow = kTileGlow,
        .busyMs = 100,
        .solvedFlag = "puzzlesolved51",
        .openDelayMs = 500,
        .lockWhileOpening = true,
        .openFrame = 3,
        .reward = {"mc", 12, "accesscard1"},
    };
    return kTable;
}

}  // namespace wm::levels::level02
