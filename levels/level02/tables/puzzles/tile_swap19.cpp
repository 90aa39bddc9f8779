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

constexpr PlacePicture kGoal[] = {{8, 2}, {11, 3}, {12, 4}, {10, 5}};

}  // namespace

std::span<const int> puzz19arr1() { return kStart; }
std::span<const Neighbours> puzz19adjarr() { return kSwaps; }
std::span<const PlacePicture> puzz19Goal() { return kGoal; }

}  // namespace wm::levels::level02
