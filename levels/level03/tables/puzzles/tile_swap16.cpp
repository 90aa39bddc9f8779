// zoom16: a tile swaps its picture with a neighbour's (tiles 1 to 8 make a ring; 9 and 10 bridge
// tile 1 to tile 5). A swap glides 0.5 s, rests 0.5 s and stays busy 0.1 s, refusing the pointer
// on the box only. The solve counts once the clue paper was read; it takes the paper out and goes
// back to "main3", where the box shows open with its key. Solved, every entry starts again.
#include "levels/level03/tables/locks.h"
#include "levels/level03/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level03 {

namespace {

constexpr int kStart[] = {0, 1, 2, 3, 5, 3, 1, 5, 2, 4, 4};
constexpr int kGoal[] = {0, 5, 3, 4, 1, 5, 3, 4, 1, 2, 2};

constexpr kit::PlaceList kNeighbours[] = {
    {},
    {2, 8, 9}, {1, 3}, {2, 4}, {3, 5}, {4, 6, 10}, {5, 7}, {6, 8}, {7, 1}, {1, 10}, {5, 9},
};

constexpr rt::GlowFilter kGlow{.color = 0xFFFFFF, .alpha = 1, .blurX = 10, .blurY = 10, .inner = true};
constexpr const char* kClue = "cluepaper3_clicked";

constexpr kit::TileSwapTable kTileSwap16{
    .name = "m3zoom16", .tiles = {kStart, kGoal, kNeighbours, 0}, .placeStem = "N", .moveSeconds = 0.5,
    .glow = kGlow, .busyMs = 100, .solvedFlag = "puz20_Corrected", .skip = {"skip_btn", kClue, "skipclkfun1"},
    .openDelayMs = 200, .lockWhileOpening = false, .openFrame = 2, .reward = {}, .clueFlag = kClue, .usedItem = 11,
    .chooseSound = kDialClick, .lockClipOnly = true, .goesTo = "main3", .replaysSolved = true};

}  // namespace

const kit::TileSwapTable& tileSwap16() { return kTileSwap16; }

}  // namespace wm::levels::level03
