#include "levels/level11/tables/twin_grid.h"

#include <vector>

namespace wm::levels::level11 {

namespace {

// clang-format off
constexpr int kFirstLayout[] = {
     0,  0,  0,  1,  0,  2,  3,  4,  5,  6,  7,  0,  0,
     0,  8,  9, 10,  0, 11, 12, 13, 14, 15, 16,  0,  0,
    17, 18,  0, 19,  0, 20,  0,  0,  0,  0, 21, 22,  0,
     0, 23,  0, 24,  0, 25,  0,  0,  0, 26, 27, 28,  0,
     0, 29,  0, 30, 31, 32,  0,  0,  0, 33, 34, 35,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0, 36,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0,  0, 41, 42,  0, 43,
     0,  0,  0,  0,  0,  0,  0,  0,  0, 48, 49, 50, 51,
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0, 53,
};
constexpr int kSecondLayout[] = {
    37, 38, 39, 40,  0,  0,  0,  0,
    44, 45,  0, 46, 47,  0,  0,  0,
     0,  0,  0,  0, 52,  0,  0,  0,
     0, 54, 55, 56, 57, 58, 59, 60,
};
// clang-format on
constexpr kit::GridLayout kLayouts[] = {{13, kFirstLayout}, {8, kSecondLayout}};

// array2 and str2 to str9: pairs 1 and 2 have a piece in each maze, 3 and 4 both in the first
constexpr kit::TwinPair kPairs[] = {{2, 32, 57}, {3, 17, 37}, {4, 4, 36}, {5, 16, 51}};
// funs1: pairs 3 and 4 may take their two goal cells either way round
constexpr kit::CellPicture kGoal[] = {{18, 2}, {38, 2}, {31, 3}, {52, 3}, {12, 4}, {33, 4}, {15, 5}, {27, 5}};

struct Built {
    std::vector<kit::Neighbours> table;
    std::string problem;
};

const Built& built() {
    static const Built b = [] {
        Built out;
        out.table = kit::gridNeighbours(kLayouts, kTwinCells, &out.problem);
        return out;
    }();
    return b;
}

}  // namespace

std::span<const kit::GridLayout> twinGridLayouts() { return kLayouts; }

std::span<const kit::Neighbours> twinGridNeighbours(std::string* problem) {
    if (problem) *problem = built().problem;
    return built().table;
}

const kit::TwinTable& twinGrid() {
    static const kit::TwinTable table{.neighbours = twinGridNeighbours(), .pairs = kPairs, .goal = kGoal, .empty = 1};
    return table;
}

}  // namespace wm::levels::level11
