// zoom50: a picture jumps into an empty neighbour (frame 5 is empty), tried in list order, but
// never into the cell the last move left unless that is its one empty neighbour; the cell left
// outlasts visits within one game. The solve counts once the clue paper was read; it takes the
// paper out and goes back to "main5", where the board offers the box. Solved, every entry starts again.
#include "levels/level03/tables/locks.h"
#include "levels/level03/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level03 {

namespace {

constexpr int kStart[] = {0, 1, 1, 2, 3, 4, 1, 3, 4, 5, 3, 2, 3, 4, 2, 4, 5, 3, 2, 4, 2, 4, 2, 4};
constexpr int kGoal[] = {0, 4, 4, 4, 4, 4, 4, 2, 2, 2, 2, 2, 3, 3, 3, 3, 1, 1, 1, 3, 2, 4, 5, 5};

constexpr kit::PlaceList kNeighbours[] = {
    {},
    {2, 7},                  // 1
    {3, 7, 8, 1},            // 2
    {4, 8, 9, 2},            // 3
    {3, 5, 9, 10},           // 4
    {4, 6, 10, 11},          // 5
    {5, 11},                 // 6
    {1, 2, 8, 12},           // 7
    {2, 3, 7, 9, 12, 13},    // 8
    {3, 4, 8, 10, 13, 14},   // 9
    {4, 5, 9, 11, 14, 15},   // 10
    {5, 6, 10, 15},          // 11
    {7, 8, 13, 16},          // 12
    {8, 9, 12, 14, 16, 17},  // 13
    {9, 10, 13, 15, 17, 18}, // 14
    {10, 11, 14, 18},        // 15
    {12, 13, 17, 19},        // 16
    {13, 14, 16, 18, 19, 20},// 17
    {14, 15, 17, 20},        // 18
    {16, 17, 21},            // 19
    {17, 18, 21},            // 20
    {19, 20, 22, 23},        // 21
    {21, 23},                // 22
    {21, 22},                // 23
};

constexpr const char* kClue = "cluepaper1_clicked";

constexpr kit::SlidingTilesTable kSlide50{
    .name = "m5zoom50", .view = "zoom50",
    .tiles = {.start = kStart, .goal = kGoal, .neighbours = kNeighbours, .empty = 5, .avoidsLastLeft = true},
    .placeStem = "N", .moveSeconds = 0, .glow = {}, .solvedFlag = "puz19_Corrected", .clueFlag = kClue,
    .skip = {"skip_btn", kClue, "skipclkfun2"}, .openDelayMs = 200, .pressSound = kDialClick, .takesOut = 34,
    .goesTo = "main5", .replaysSolved = true};

}  // namespace

const kit::SlidingTilesTable& slide50() { return kSlide50; }

}  // namespace wm::levels::level03
