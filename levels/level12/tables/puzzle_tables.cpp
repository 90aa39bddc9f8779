/*
 * Holds the ring slide's start layout, goal and neighbour lists as constant data, with the frames
 * of two more puzzles, and hands them out by reference. The three slide arrays share one numbering
 * of places from 1 to 25, so entry 0 of each is a filler, and a change to one must keep in step
 * with the others.
 */
#include "levels/level12/tables/puzzle_tables.h"

namespace wm::levels::level12 {

namespace {

// The start layout, the goal and the slide table all use this one value for the gap.
constexpr int kGap = 4;

// frmArr: eight tiles of each picture, the gap in the centre.
constexpr int frmArr[] = {
    0,
    2, 1, 1, 1, 3, 1, 1, 1,  // outer
    2, 3, 2, 3, 1, 3, 2, 3,  // middle
    1, 2, 3, 2, 3, 3, 2, 2,  // inner
    kGap,                    // centre
};

// Place 1, for one, starts on picture 2 and must end on 1, while place 25 holds the gap both at
// the start and at the end.
constexpr int kGoal[] = {
    0,
    1, 1, 1, 1, 1, 1, 1, 1,
    2, 2, 2, 2, 2, 2, 2, 2,
    3, 3, 3, 3, 3, 3, 3, 3,
    kGap,
};

// cArr: each list in the order a press tests it.
constexpr kit::PlaceList cArr[] = {
    {},
    {2, 8, 9},       {1, 3, 10},      {2, 4, 11},      {3, 5, 12},
    {4, 6, 13},      {5, 7, 14},      {6, 8, 15},      {7, 1, 16},
    {16, 10, 17, 1}, {9, 11, 18, 2},  {10, 12, 19, 3}, {11, 13, 20, 4},
    {12, 14, 21, 5}, {13, 15, 22, 6}, {14, 16, 23, 7}, {15, 9, 24, 8},
    {9, 18, 25, 24}, {10, 19, 25, 17}, {11, 20, 25, 18}, {12, 21, 25, 19},
    {13, 22, 25, 20}, {14, 23, 25, 21}, {15, 24, 25, 22}, {16, 17, 25, 23},
    {17, 18, 19, 20, 21, 22, 23, 24},
};

constexpr kit::SlideTable kRingSlide{frmArr, kGoal, cArr, kGap};

// clang-format off
constexpr kit::OwnPuzzle kWheelArms{.clip = "fzoom22_swap", .solvedFlag = "swap_rot",     .skip = {.child = "skip_btn", .clueFlag = "Clue6_Saw",         .key = "skipclkfun2"}, .reward = {.child = "oc", .picture = 18, .takenFlag = "symbol_taken4"}};
constexpr kit::OwnPuzzle kTwinDiscs{.clip = "twopuz",       .solvedFlag = "twopuz_solvd", .skip = {.child = "skip_btn", .clueFlag = "twopuz_solvd_clue", .key = "skipclkfun3"}, .reward = {.child = "oc", .picture = 29, .takenFlag = "liter_taken1"}};
// clang-format on

}  // namespace

const kit::SlideTable& ringSlide() { return kRingSlide; }
const kit::OwnPuzzle& wheelArmsFrame() { return kWheelArms; }
const kit::OwnPuzzle& twinDiscsFrame() { return kTwinDiscs; }

}  // namespace wm::levels::level12
