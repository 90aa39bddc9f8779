#include "levels/level03/tables/puzzles/puzzle_tables.h"

namespace wm::levels::level03 {

namespace {

constexpr int kStart[] = {0, 1, 1, 2, 3, 4, 1, 3, 4, 5, 3, 2, 3, 4, 2, 4, 5, 3, 2, 4, 2, 4, 2, 4};
constexpr int kGoal[] = {0, 4, 4, 4, 4, 4, 4, 2, 2, 2, 2, 2, 3, 3, 3, 3, 1, 1, 1, 3, 2, 4, 5, 5};

constexpr Neighbours kNeighbours[] = {
    {},
    {2, 7},                  // 1
    {3, 7, 8, 1},            // 2
    {4, 8, 9, 2},            // 3
    {3, 5, 9, 10},           // 4
    {4, 6, 10, 11},          // 5
    {5, 11},                 // 6
    {1, 2, 8, 12},           // 7
    {2, 3, 7, 9, 12, 13},    // 8
    {3, 4, 8, 10, 13, 14},   // 9
    {4, 5, 9, 11, 14, 15},   // 10
    {5, 6, 10, 15},          // 11
    {7, 8, 13, 16},          // 12
    {8, 9, 12, 14, 16, 17},  // 13
    {9, 10, 13, 15, 17, 18}, // 14
    {10, 11, 14, 18},        // 15
    {12, 13, 17, 19},        // 16
    {13, 14, 16, 18, 19, 20},// 17
    {14, 15, 17, 20},        // 18
    {16, 17, 21},            // 19
    {17, 18, 21},            // 20
    {19, 20, 22, 23},        // 21
    {21, 23},                // 22
    {21, 22},                // 23
};

}  // namespace

std::span<const int> arr1z50() { return kStart; }
std::span<const int> final_array7() { return kGoal; }
std::span<const Neighbours> adjz50() { return kNeighbours; }

}  // namespace wm::levels::level03
