// The rows of level 7's puzzles on the kit's engines.
#include "levels/level07/puzzles/puzzles.h"
#include "levels/level07/tables/level_tables.h"

namespace wm::levels::level07 {

namespace {

// Every glow of the level: inner, white, blur 10 by 10.
constexpr rt::GlowFilter kGlow{.color = 0xffffff, .alpha = 1, .blurX = 10, .blurY = 10, .inner = true};

constexpr kit::SequenceTable kButtons3{
    .name = "z3puz", .view = "zoom3", .answer = "N5N2N4N1", .buttonStem = "N", .buttons = 7, .handCursor = true,
    .pressGate = "puzzlesolved32", .solvedFlag = "puzzlesolved3", .stepButtons = true, .openDelayMs = 300,
    .openSound = kSlide, .opens = kit::SequenceOpens::PlayFromFrame2, .reward = {"obj3", 3, "obj3_taken"},
    .pressSound = kClick};

// Nine places on two loops of five sharing N9; N10 to N15 are the waypoints of the bent links.
constexpr int frmArr22z[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr int kGoal22[] = {0, 3, 4, 2, 1, 8, 7, 5, 6, 9};
constexpr kit::PlaceList cArr22z[] = {{}, {3, 9}, {3, 4}, {1, 2}, {2, 9}, {7, 9}, {7, 8}, {5, 6}, {6, 9}, {1, 5, 4, 8}};
constexpr kit::SlidePath kPaths22[] = {{1, 9, 12}, {1, 3, 10}, {2, 4, 11}, {4, 9, 15},
                                       {5, 9, 12}, {5, 7, 13}, {6, 8, 14}, {8, 9, 15}};
constexpr kit::SlidingTilesTable kTiles22{
    .name = "z22puz", .view = "zoom22", .tiles = {frmArr22z, kGoal22, cArr22z, 9}, .placeStem = "N",
    .moveSeconds = 0.5, .glow = kGlow, .solvedFlag = "puzzlesolved40", .openDelayMs = 200, .openSound = kSlide,
    .reward = {"obj15", 15, "obj15_taken"}, .paths = kPaths22, .emptyStays = true, .pressSound = kClick,
    .glowOnClick = true, .lockClipOnly = true};

// Four wheels, each a 2 by 2 block turned clockwise from its top-left tile.
constexpr int kStart46[] = {0, 1, 2, 7, 3, 5, 4, 9, 6, 8};
constexpr int kGoal46[] = {0, 1, 8, 5, 7, 9, 4, 3, 6, 2};
constexpr int z46arrWheel0[] = {1, 2, 5, 4};
constexpr int z46arrWheel1[] = {2, 3, 6, 5};
constexpr int z46arrWheel2[] = {4, 5, 8, 7};
constexpr int z46arrWheel3[] = {5, 6, 9, 8};
constexpr std::span<const int> kWheels46[] = {z46arrWheel0, z46arrWheel1, z46arrWheel2, z46arrWheel3};
constexpr kit::RingPuzzleTable kWheels46Row{
    .name = "z46puz", .view = "zoom46", .rings = {kStart46, kGoal46, kWheels46}, .placeStem = "N",
    .buttonStem = "n", .turnSeconds = 0.5, .solvedFlag = "puzzlesolved42",
    .skip = {"skip_btn", nullptr, "skipclkfun3"}, .openSound = kSlide, .lockWhileOpening = false,
    .reward = {"obj31", 31, "obj31_taken"}, .turnSound = kClick, .openDelayMs = 300, .turnLocksInput = false};

// Sixteen places in a tree around q12; ten tokens, six empties (frame 11). Only q1 to q10 are
// looked at by the goal, and with ten tokens there, q11 to q16 are the empties.
constexpr int arrs1[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 11, 11, 11, 11};
constexpr int kGoal10[] = {0, 3, 2, 5, 8, 9, 4, 1, 10, 7, 6, 11, 11, 11, 11, 11, 11};
constexpr kit::PlaceList adjarr1[] = {{},      {2},         {1, 12}, {11, 4}, {3},      {6, 13}, {5},  {8, 14}, {7},
                                      {16, 10}, {9},        {3, 12}, {2, 11, 13, 15},   {5, 12}, {7, 15},
                                      {12, 14, 16}, {9, 15}};
constexpr kit::SlideTable kGraph10{arrs1, kGoal10, adjarr1, 11};

constexpr const char* kTours13[] = {"s1s2s3s4s5s1", "s1s5s4s3s2s1"};

}  // namespace

const kit::SequenceTable& buttons3() { return kButtons3; }
const kit::SlidingTilesTable& tiles22() { return kTiles22; }
const kit::RingPuzzleTable& wheels46() { return kWheels46Row; }
const kit::SlideTable& tokenGraph10() { return kGraph10; }
std::span<const char* const> strokeTours13() { return kTours13; }

}  // namespace wm::levels::level07
