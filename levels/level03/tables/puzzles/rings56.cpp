// zoom56: two rings of eight places (i1 to i8 on n1, i9 to i16 on n2) and six pipes from ring
// places to the outer places i17 to i22 (frame 9 is empty). A turn moves the pictures on at once
// and marks its button; a click on a pipe's end sends its picture through, under the input lock
// while the pipe plays. The goal looks only at the outer places and counts once the clue paper was
// read; the solve takes the paper out and goes back to "main5", where the board offers the frame.
#include "levels/level03/tables/locks.h"
#include "levels/level03/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level03 {

namespace {

constexpr int kStart[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 9, 9};
constexpr int kGoal[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 1, 5, 6, 6, 3};

constexpr int kRing1[] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr int kRing2[] = {9, 10, 11, 12, 13, 14, 15, 16};
constexpr std::span<const int> kRings[] = {kRing1, kRing2};

constexpr kit::RingPipe kPipes[] = {
    {"way1", 1, 17}, {"way2", 9, 18}, {"way3", 11, 19}, {"way4", 13, 20}, {"way5", 5, 21}, {"way6", 7, 22},
};

constexpr const char* kClue = "cluepaper2_clicked";

constexpr kit::RingPuzzleTable kRings56{
    .name = "m5zoom56", .view = "zoom56", .rings = {kStart, kGoal, kRings}, .placeStem = "i", .buttonStem = "n",
    .turnSeconds = 0, .solvedFlag = "puz21_Corrected", .clueFlag = kClue, .skip = {"skip_btn", kClue, "skipclkfun3"},
    .usedItem = 40, .lockWhileOpening = false, .turnSound = kDialClick, .openDelayMs = 100, .turnLocksInput = false,
    .pipes = kPipes, .empty = 9, .placeSound = kDialClick, .marksTurned = true, .goesTo = "main5"};

}  // namespace

const kit::RingPuzzleTable& rings56() { return kRings56; }

}  // namespace wm::levels::level03
