#include "levels/level02/tables/puzzles/puzzle_rows.h"
#include "levels/level02/tables/puzzles/puzzle_tables.h"

namespace wm::levels::level02 {

namespace {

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
constexpr std::span<const int> kRings[] = {puzz6arrWheel0, puzz6arrWheel1, puzz6arrWheel2};

constexpr int kGoal[] = {
    0,
    2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1,                          // 1 to 12
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,        // 13 to 30
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3,                                // 31 to 40
};

}  // namespace

std::span<const int> puzz6array() { return kStart; }
std::span<const std::span<const int>> puzz6Rings() { return kRings; }
std::span<const int> final_array() { return kGoal; }

// Turned by n1 to n3; solved, it opens under the input lock onto the coin, item 3.
const kit::RingPuzzleTable& ringPuzzle6() {
    static constexpr kit::RingPuzzleTable kTable{
        .name = "puzz6",
        .view = "zoom6",
        .rings = {kStart, kGoal, kRings},
        .placeStem = "i",
        .buttonStem = "n",
        .turnSeconds = 0.5,
        .solvedFlag = "puzzlesolved50",
        .skip = {"skip_btn", nullptr, "skipclkfun1"},
        .lockWhileOpening = true,
        .reward = {"mc", 3, "starcoin3"},
    };
    return kTable;
}

}  // namespace wm::levels::level02
