#include "levels/level02/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level02 {

namespace {

// Nine buttons A1 to A9, each stepping its own set of the twelve dials n1 to n12.
constexpr kit::StepButton kButtons[] = {
    {"A1", {4, 7, 11}},
    {"A2", {5, 9, 12}},
    {"A3", {4, 5}},
    {"A4", {11, 12}},
    {"A5", {3, 10}},
    {"A6", {2, 8}},
    {"A7", {1, 6}},
    {"A8", {6, 7, 8, 9, 10}},
    {"A9", {1, 2, 3}},
};

constexpr int kAnswer[] = {0, 4, 4, 3, 2, 4, 1, 5, 1, 7, 4, 2, 4};

}  // namespace

// zoom45: solved or skipped, the panel opens 300 ms later under the input lock onto the ATM card,
// item 31.
const kit::StepDialPanelTable& stepDials45() {
    static constexpr kit::StepDialPanelTable kTable{
        .name = "puzz45",
        .dials = {kButtons, kAnswer},
        .dialStem = "n",
        .solvedFlag = "puzzlesolved54",
        .skip = {"skip_btn", nullptr, "skipclkfun2"},
        .openDelayMs = 300,
        .reward = {"mc", 31, "atmcard2", 2},
    };
    return kTable;
}

}  // namespace wm::levels::level02
