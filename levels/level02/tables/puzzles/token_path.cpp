#include "levels/level02/tables/puzzles/puzzle_rows.h"
#include "levels/level02/tables/puzzles/puzzle_tables.h"

namespace wm::levels::level02 {

namespace {

constexpr int kStart[] = {0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

constexpr Moves kMoves[] = {
    {},
    //  s1  s2  s3  s4
    {0, 2, 0, 0},     // 1
    {1, 0, 0, 3},     // 2
    {0, 4, 2, 0},     // 3
    {3, 5, 0, 0},     // 4
    {4, 6, 0, 0},     // 5
    {5, 0, 0, 7},     // 6
    {0, 0, 6, 8},     // 7
    {0, 0, 7, 9},     // 8
    {10, 0, 8, 0},    // 9
    {11, 9, 0, 0},    // 10
    {0, 10, 12, 0},   // 11
    {13, 0, 0, 11},   // 12
    {14, 12, 0, 0},   // 13
    {0, 13, 0, 15},   // 14
    {0, 0, 14, 0},    // 15
};

}  // namespace

std::span<const int> puzz43array1() { return kStart; }
std::span<const Moves> puzz43adj() { return kMoves; }

// Fifteen cells, the token (picture 2) starting on cell 1; on cell 15 the panel opens 400 ms
// later onto the screwdriver, item 29.
const kit::TokenPathTable& tokenPath43() {
    static constexpr kit::TokenPathTable kTable{
        .name = "puzz43",
        .path = {kStart, kMoves, kPuzz43GoalCell, 2, 1},
        .cellStem = "i",
        .directionStem = "s",
        .directions = 4,
        .solvedFlag = "puzzlesolved52",
        .openDelayMs = 400,
        .reward = {"mc", 29, "screwdriver", 2},
    };
    return kTable;
}

}  // namespace wm::levels::level02
