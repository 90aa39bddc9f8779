#include "levels/level02/tables/puzzles/puzzle_tables.h"

namespace wm::levels::level02 {

namespace {

constexpr PlaceGroup kGroups[] = {{1, 12}, {13, 30}, {31, 40}};

constexpr int kStart[] = {
    0,
    1, 3, 3, 1, 1, 1, 2, 2, 3, 3, 1, 1,                          // 1 to 12
    2, 2, 2, 2, 2, 3, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2,        // 13 to 30
    3, 3, 3, 2, 2, 1, 3, 1, 1, 1,                                // 31 to 40
};

// Places 1 and 6 lie on rings 1 and 2, places 18 and 22 on rings 2 and 3.
constexpr int puzz6arrWheel0[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int puzz6arrWheel1[] = {1, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 6, 28, 29, 30};
constexpr int puzz6arrWheel2[] = {18, 31, 32, 33, 34, 35, 36, 22, 37, 38, 39, 40};
constexpr Ring kRings[] = {{"n1", puzz6arrWheel0}, {"n2", puzz6arrWheel1}, {"n3", puzz6arrWheel2}};

constexpr int kGoal[] = {
    0,
    2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1,                          // 1 to 12
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,        // 13 to 30
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3,                                // 31 to 40
};

}  // namespace

std::span<const PlaceGroup> puzz6mainArray() { return kGroups; }
std::span<const int> puzz6array() { return kStart; }
std::span<const Ring> puzz6Rings() { return kRings; }
std::span<const int> final_array() { return kGoal; }

}  // namespace wm::levels::level02
