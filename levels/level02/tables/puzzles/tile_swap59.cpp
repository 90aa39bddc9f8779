#include "levels/level02/tables/puzzles/puzzle_rows.h"
#include "levels/level02/tables/puzzles/puzzle_tables.h"

namespace wm::levels::level02 {

namespace {

// The room view main5 shows the same start pictures until the puzzle is solved.
constexpr int kStart[] = {0, 4, 7, 9, 8, 6, 13, 12, 2, 5, 1, 3, 11, 14, 10};
constexpr int kSolved[] = {0, 1, 2, 5, 3, 10, 9, 4, 6, 11, 8, 7, 12, 14, 13};

}  // namespace

std::span<const int> puzz59arr1() { return kStart; }
std::span<const int> puzz59Solved() { return kSolved; }

// Any two tiles swap. Solved (or skipped) the clip opens 500 ms later with input left free, onto
// the magnifier, item 41.
const kit::TileSwapTable& tileSwap59() {
    static constexpr kit::TileSwapTable kTable{
        .name = "puzz59",
        .tiles = {kStart, kSolved, {}, 0},
        .placeStem = "i",
        .moveSeconds = 0.5,
        .glow = kTileGlow,
        .busyMs = 100,
        .solvedFlag = "puzzlesolved53",
        .skip = {"skip_btn", nullptr, "skipclkfun3"},
        .openDelayMs = 500,
        .lockWhileOpening = false,
        .openFrame = 2,
        .reward = {"mc", 41, "magnifier"},
    };
    return kTable;
}

}  // namespace wm::levels::level02
