// zoom59's tile swap: two taps exchange two pictures under the input lock; one tile tapped twice
// is let go; the start arrangement comes back at every entry; the solved swap (or the skip) opens
// the clip 500 ms later with input free, and the open clip offers the magnifier.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "levels/level02/tables/puzzles/puzzle_tables.h"
#include "tests/levels/level02/views_c/views_rig.h"

namespace wm::levels::level02::test {
namespace {

constexpr int kTiles = 14;
constexpr int kMagnifier = 41;

std::string tile(int k) { return "puzz59/i" + std::to_string(k); }

std::vector<int> frames(const ViewsRig& rig) {
    std::vector<int> out(kTiles + 1, 0);
    for (int k = 1; k <= kTiles; ++k) out[k] = rig.frameOf(tile(k));
    return out;
}

// The swaps that bring the start pictures to the solved ones, each place in turn.
std::vector<std::pair<int, int>> solution() {
    std::vector<int> f(puzz59arr1().begin(), puzz59arr1().end());
    const std::span<const int> goal = puzz59Solved();
    std::vector<std::pair<int, int>> swaps;
    for (int k = 1; k <= kTiles; ++k) {
        if (f[k] == goal[k]) continue;
        for (int j = k + 1; j <= kTiles; ++j) {
            if (f[j] != goal[k]) continue;
            std::swap(f[k], f[j]);
            swaps.emplace_back(k, j);
            break;
        }
    }
    return swaps;
}

// 0.5 s of moving and 0.5 s of pause, then the input lock goes; the swap stays busy 100 ms more.
void runUntilFree(ViewsRig& rig) {
    for (int ms = 0; ms < 2000 && rig.locked(); ms += 10) rig.run(10);
    ASSERT_FALSE(rig.locked());
}

void swapTiles(ViewsRig& rig, int a, int b, bool settle = true) {
    rig.tap(tile(a));
    rig.tap(tile(b));
    runUntilFree(rig);
    if (settle) rig.run(150);
}

TEST(TileSwap59, TwoTapsExchangeTwoPicturesUnderTheLockAndTheTilesComeHome) {
    ViewsRig rig;
    rig.startAt("zoom59");
    const rt::Point home1{rig.at(tile(1))->x(), rig.at(tile(1))->y()};
    const std::vector<int> before = frames(rig);
    rig.tap(tile(1));
    EXPECT_EQ(rig.at(tile(1))->filters().size(), 1u);
    EXPECT_FALSE(rig.locked());
    rig.tap(tile(5));
    EXPECT_TRUE(rig.locked());
    rig.run(900);
    EXPECT_EQ(rig.frameOf(tile(1)), before[1]) << "the pictures change at the end";
    runUntilFree(rig);
    EXPECT_EQ(rig.frameOf(tile(1)), before[5]);
    EXPECT_EQ(rig.frameOf(tile(5)), before[1]);
    EXPECT_EQ(rig.at(tile(1))->x(), home1.x);
    EXPECT_EQ(rig.at(tile(1))->y(), home1.y);
    EXPECT_TRUE(rig.at(tile(1))->filters().empty());
    EXPECT_TRUE(rig.at(tile(5))->filters().empty());

    // busy for 100 ms more: a tap then is ignored
    rig.tap(tile(2));
    rig.run(150);
    swapTiles(rig, 3, 4);
    EXPECT_EQ(rig.frameOf(tile(2)), before[2]);
    EXPECT_EQ(rig.frameOf(tile(3)), before[4]);
    EXPECT_EQ(rig.frameOf(tile(4)), before[3]);
}

TEST(TileSwap59, OneTileTappedTwiceIsLetGo) {
    ViewsRig rig;
    rig.startAt("zoom59");
    const std::vector<int> before = frames(rig);
    rig.tap(tile(3));
    rig.tap(tile(3));
    EXPECT_TRUE(rig.at(tile(3))->filters().empty()) << "the glow goes at once";
    EXPECT_TRUE(rig.locked());
    rig.run(150);
    EXPECT_FALSE(rig.locked());
    // the next two taps are a fresh pair
    swapTiles(rig, 6, 7);
    EXPECT_EQ(rig.frameOf(tile(3)), before[3]);
    EXPECT_EQ(rig.frameOf(tile(6)), before[7]);
    EXPECT_EQ(rig.frameOf(tile(7)), before[6]);
}

TEST(TileSwap59, EveryEntryStartsFromTheStartPicturesEvenAfterLeavingMidSwap) {
    ViewsRig rig;
    rig.startAt("zoom59");
    swapTiles(rig, 1, 2);
    swapTiles(rig, 3, 4, false);  // the swap is done; the player leaves within its last 100 ms
    rig.tap("downbtn");
    ASSERT_EQ(rig.label(), "main5");
    rig.run(500);
    rig.go("zoom59");
    const std::span<const int> start = puzz59arr1();
    for (int k = 1; k <= kTiles; ++k) EXPECT_EQ(rig.frameOf(tile(k)), start[k]) << tile(k);
    swapTiles(rig, 1, 2);
    EXPECT_EQ(rig.frameOf(tile(1)), start[2]) << "nothing of the last visit keeps the swap busy";
}

TEST(TileSwap59, TheLastSwapOpensTheClipHalfASecondLaterWithInputFreeOntoTheMagnifier) {
    ViewsRig rig;
    rig.startAt("zoom59");
    const auto swaps = solution();
    for (size_t i = 0; i < swaps.size(); ++i) swapTiles(rig, swaps[i].first, swaps[i].second, i + 1 < swaps.size());
    rig.run(120);
    EXPECT_TRUE(rig.g().flag("puzzlesolved53"));
    EXPECT_FALSE(rig.locked());
    EXPECT_EQ(rig.frameOf("puzz59"), 1);
    rig.tap(tile(1));
    EXPECT_TRUE(rig.at(tile(1))->filters().empty()) << "the tiles are quiet once solved";
    rig.run(300);
    EXPECT_EQ(rig.frameOf("puzz59"), 1) << "it opens 500 ms after the check";
    rig.run(1200);
    ASSERT_EQ(rig.frameOf("puzz59"), rig.at("puzz59")->totalFrames());
    rig.tap("puzz59/mc");
    rig.run(2000);
    EXPECT_TRUE(rig.shows(kMagnifier));
}

TEST(TileSwap59, ASolveIsKeptWhenThePlayerLeavesBeforeTheClipOpens) {
    for (int leaveAfterMs : {0, 200}) {  // within the last swap's 100 ms, or during the 500 ms
        SCOPED_TRACE(leaveAfterMs);
        ViewsRig rig;
        rig.startAt("zoom59");
        const auto swaps = solution();
        for (size_t i = 0; i < swaps.size(); ++i) swapTiles(rig, swaps[i].first, swaps[i].second, i + 1 < swaps.size());
        rig.run(leaveAfterMs);
        rig.tap("downbtn");
        rig.run(1000);
        EXPECT_TRUE(rig.g().flag("puzzlesolved53"));
        rig.go("zoom59");
        ASSERT_EQ(rig.frameOf("puzz59"), rig.at("puzz59")->totalFrames());
        rig.tap("puzz59/mc");
        rig.run(2000);
        EXPECT_TRUE(rig.shows(kMagnifier));
    }
}

TEST(TileSwap59, TheSkipSolvesItAtOnce) {
    ViewsRig rig;
    rig.startAt("zoom59");
    rig.tap("puzz59/skip_btn");
    ASSERT_EQ(rig.shell->calls.size(), 1u);
    EXPECT_EQ(rig.shell->calls[0], "skipcallfunction puzzlesolved53");
    EXPECT_TRUE(rig.g().flag("puzzlesolved53"));
    EXPECT_FALSE(rig.locked());
    rig.run(1500);
    EXPECT_EQ(rig.frameOf("puzz59"), rig.at("puzz59")->totalFrames());
}

}  // namespace
}  // namespace wm::levels::level02::test
