#include "levels/level02/tables/puzzles/puzzle_tables.h"

namespace wm::levels::level02 {

namespace {

// The room view main5 shows the same start pictures until the puzzle is solved.
constexpr int kStart[] = {0, 4, 7, 9, 8, 6, 13, 12, 2, 5, 1, 3, 11, 14, 10};
constexpr int kSolved[] = {0, 1, 2, 5, 3, 10, 9, 4, 6, 11, 8, 7, 12, 14, 13};

}  // namespace

std::span<const int> puzz59arr1() { return kStart; }
std::span<const int> puzz59Solved() { return kSolved; }

}  // namespace wm::levels::level02
