#include "levels/level02/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level02 {

namespace {

// Eleven buttons in four pairs and one three, each group with its lamps s<k> and k<k>.
constexpr kit::PairGroup kGroups[] = {
    {{"n6", "n4"}, {"s1", "k1"}},
    {{"n1", "n7"}, {"s2", "k2"}},
    {{"n3", "n10"}, {"s3", "k3"}},
    {{"n8", "n9", "n11"}, {"s4", "k4"}},
    {{"n5", "n2"}, {"s5", "k5"}},
};

}  // namespace

// All five groups found, the panel opens 200 ms later onto the file, item 23.
const kit::PairMatchingTable& pairPanel32() {
    static constexpr kit::PairMatchingTable kTable{
        .name = "puzz32",
        .groups = kGroups,
        .buttonStem = "n",
        .buttons = 11,
        .solvedFlag = "puzzlesolved55",
        .openDelayMs = 200,
        .reward = {"mc", 23, "file", 2},
    };
    return kTable;
}

}  // namespace wm::levels::level02
