/*
 * Describes a sliding puzzle of seventeen places as constant data: a start layout, a goal and a
 * neighbour graph, indexed alike by place. The same three arrays feed both the span accessors and
 * the engine's row.
 */
#include "levels/level02/tables/puzzles/puzzle_rows.h"
#include "levels/level02/tables/puzzles/puzzle_tables.h"

namespace wm::levels::level02 {

namespace {

constexpr int kStart[] = {0, 2, 2, 2, 2, 2, 2, 2, 2, 1, 3, 3, 3, 3, 3, 3, 3, 3};
// Eight tiles of each kind, as at the start: places 1 to 6 and 12 to 17 change kind, and the empty
// place must be back at 9.
constexpr int kGoal[] = {0, 3, 3, 3, 3, 3, 3, 2, 2, 1, 3, 3, 2, 2, 2, 2, 2, 2};

// Links run both ways, so a move can be undone. Place 9 fills all eight slots and has no ending 0.
constexpr Neighbours kNeighbours[] = {
    {},
    {4, 9, 2, 3},           // 1
    {1, 3, 5, 10},          // 2
    {2, 1, 6, 11},          // 3
    {1, 9, 14, 5, 6},       // 4
    {2, 4, 10, 6},          // 5
    {3, 11, 5, 4},          // 6
    {12, 15, 8, 9},         // 7
    {7, 13, 16, 9, 10},     // 8
    {8, 7, 14, 17, 10, 11, 4, 1},  // 9
    {9, 8, 5, 2, 11},       // 10
    {10, 9, 6, 3},          // 11
    {7, 15, 13, 14},        // 12
    {12, 16, 14, 8},        // 13
    {17, 9, 4, 13, 12},     // 14
    {12, 7, 16, 17},        // 15
    {15, 17, 13, 8},        // 16
    {16, 15, 14, 9},        // 17
};

}  // namespace

std::span<const int> frmArr2() { return kStart; }
std::span<const Neighbours> cArr2() { return kNeighbours; }
std::span<const int> puzz11Goal() { return kGoal; }

// Solved, it opens at once under the input lock onto the key, item 7.
const kit::SlidingTilesTable& slidingTiles11() {
    static constexpr kit::SlidingTilesTable kTable{
        .name = "puzz11",
        .view = "zoom11",
        .tiles = {kStart, kGoal, kNeighbours, 1},
        .placeStem = "i",
        .moveSeconds = 0.5,
        .glow = kTileGlow,
        .solvedFlag = "puzzlesolved49",
        .reward = {"mc", 7, "claverkey"},
    };
    return kTable;
}

}  // namespace wm::levels::level02
