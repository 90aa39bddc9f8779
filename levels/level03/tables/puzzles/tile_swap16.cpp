#include "levels/level03/tables/puzzles/puzzle_tables.h"

namespace wm::levels::level03 {

namespace {

constexpr int kStart[] = {0, 1, 2, 3, 5, 3, 1, 5, 2, 4, 4};
constexpr int kGoal[] = {0, 5, 3, 4, 1, 5, 3, 4, 1, 2, 2};

// Tiles 1 to 8 make a ring; 9 and 10 bridge tile 1 to tile 5.
constexpr Neighbours kNeighbours[] = {
    {},
    {2, 8, 9}, {1, 3}, {2, 4}, {3, 5}, {4, 6, 10}, {5, 7}, {6, 8}, {7, 1}, {1, 10}, {5, 9},
};

}  // namespace

std::span<const int> arrs2() { return kStart; }
std::span<const int> final_array2() { return kGoal; }
std::span<const Neighbours> adjarr2() { return kNeighbours; }

}  // namespace wm::levels::level03
