// The 25-tile swap of "zoom15" and the colour swap of "zoom39". Two places trade pictures only
// when their pictures differ; each swap slides, shrinks and lands home whole again.
#include "levels/level08/tables/level_tables.h"
#include "levels/level08/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level08 {

namespace {

// arrs1 and the solved frames; frame 3 stands on six tiles in both.
constexpr int kTileStart[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 3, 9, 10, 3, 3, 11, 12, 13, 3, 14, 15, 3, 16, 17, 18, 19, 20};
constexpr int kTileGoal[] = {0, 3, 2, 13, 4, 3, 6, 18, 8, 11, 9, 10, 5, 16, 19, 12, 3, 20, 14, 15, 3, 3, 17, 7, 1, 3};

// arrs2, the target colours and adjarr2: a swap goes from the first node to one of its own list.
constexpr int kNodeStart[] = {0, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5};
constexpr int kNodeGoal[] = {0, 1, 4, 2, 1, 4, 4, 3, 5, 3, 2, 2, 1, 5, 3, 5};
constexpr kit::PlaceList kLinks[] = {
    {},
    {2, 4, 6}, {1, 5}, {7, 11}, {1, 14}, {2, 9},               // 1 to 5
    {1, 10}, {3, 8, 11, 13}, {7, 13}, {5, 14}, {6, 11, 12},    // 6 to 10
    {10, 3, 7, 12}, {10, 11, 7, 14}, {7, 8, 14, 15}, {4, 9, 12, 13}, {13},  // 11 to 15
};

}  // namespace

// At "s2" of m2zoom15; solved, it plays "p2" onto "s3", whose steps offer what it held.
const kit::TileSwapTable& tileSwap15() {
    static constexpr kit::TileSwapTable kTable{
        .name = "m2zoom15", .tiles = {kTileStart, kTileGoal, {}, 0}, .placeStem = "N", .moveSeconds = 0.5,
        .glow = kChosenGlow, .busyMs = 10, .solvedFlag = "puz17_Corrected", .lockWhileOpening = false,
        .openFrame = 0, .chooseSound = kClick, .samePictureCancels = true, .settleScale = 0.2, .openLabel = "p2",
        .openSound = kSlide};
    return kTable;
}

// At "s2" of m4zoom39; the pattern counts (and the skip shows) only once the scraper has been used
// in "zoom32".
const kit::TileSwapTable& colourSwap39() {
    static constexpr kit::TileSwapTable kTable{
        .name = "m4zoom39", .tiles = {kNodeStart, kNodeGoal, kLinks, 0}, .placeStem = "N", .moveSeconds = 0.5,
        .glow = kChosenGlow, .busyMs = 10, .solvedFlag = "puz18_Corrected",
        .skip = {"skip_btn", "i23_hit", "skipfun39"}, .lockWhileOpening = false, .openFrame = 0,
        .clueFlag = "i23_hit", .chooseSound = kClick, .samePictureCancels = true, .settleScale = 0.1,
        .openLabel = "p1", .openSound = kSlide};
    return kTable;
}

}  // namespace wm::levels::level08
