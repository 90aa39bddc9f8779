// The ring puzzle of "zoom6", the sliding tiles of "zoom11" and the coin socket with its tile swap
// of "zoom19", played through their clips: taps, tweens under the input lock, solve, skip, reward.
#include <gtest/gtest.h>

#include "levels/level02/tables/puzzles/puzzle_tables.h"
#include "tests/levels/level02/views_a/solutions.h"
#include "tests/levels/level02/views_a/views_rig.h"

namespace wm::levels::level02::test {
namespace {

constexpr int kTween = 600;  // a 0.5 s tween and a tick to spare

std::string placeOf(const char* clip, int k) { return std::string(clip) + "/i" + std::to_string(k); }

TEST(RingPuzzleView, ATurnSlidesTheRingUnderTheLockAndMovesItsPictures) {
    ViewsRig r;
    r.startAt("zoom6");
    const rt::ClipPtr p1 = r.at("puzz6/i1");
    const double x1 = p1->x(), y1 = p1->y();
    for (int k = 1; k <= 40; ++k) ASSERT_EQ(r.frameOf(placeOf("puzz6", k)), puzz6array()[k]) << k;

    r.tap("puzz6/n1");
    EXPECT_TRUE(r.locked());
    r.run(250);
    EXPECT_NE(p1->x(), x1) << "place 1 is on its way to place 2";
    r.run(kTween);
    EXPECT_FALSE(r.locked());
    EXPECT_EQ(p1->x(), x1);
    EXPECT_EQ(p1->y(), y1);
    const int turned[] = {1, 1, 3, 3, 1, 1, 1, 2, 2, 3, 3, 1};
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(r.frameOf(placeOf("puzz6", k)), turned[k - 1]) << k;
    EXPECT_FALSE(r.g().flag("puzzlesolved50"));
}

TEST(RingPuzzleView, SolvedByItsTurnsItOpensAndGivesTheCoin) {
    ViewsRig r;
    r.startAt("zoom6");
    for (int ring : ringPuzzleSolution()) {
        r.tap("puzz6/n" + std::to_string(ring));
        r.run(kTween);
    }
    EXPECT_TRUE(r.g().flag("puzzlesolved50"));
    r.run(2000);
    EXPECT_FALSE(r.locked());
    r.take("puzz6/mc");
    EXPECT_TRUE(r.inBar(3));
    EXPECT_EQ(r.played("bankslide"), 0) << "the rings make no sound";
}

TEST(RingPuzzleView, TheSkipSolvesItAtOnceAndALaterVisitShowsItOpen) {
    ViewsRig r;
    r.startAt("zoom6");
    r.tap("puzz6/skip_btn");
    EXPECT_EQ(r.shell->calls.back(), "skipcallfunction puzzlesolved50");
    EXPECT_TRUE(r.g().flag("puzzlesolved50"));
    r.run(2000);
    EXPECT_FALSE(r.locked());
    EXPECT_TRUE(r.at("puzz6/mc")->buttonMode()) << "the coin is offered as after a solve";

    ViewsRig later;
    later.startAt("zoom6", {"puzzlesolved50"});
    EXPECT_EQ(later.frameOf("puzz6"), later.at("puzz6")->totalFrames());
}

TEST(SlidingTilesView, PressesThatCannotMoveDoNothingAndTheSolutionGivesTheKey) {
    ViewsRig r;
    r.startAt("zoom11");
    for (int k : {9, 2}) {  // the empty place; a tile with no empty neighbour
        r.tap(placeOf("puzz11", k));
        EXPECT_FALSE(r.locked()) << k;
    }
    r.tap(placeOf("puzz11", 8));
    EXPECT_TRUE(r.locked());
    EXPECT_FALSE(r.at(placeOf("puzz11", 8))->filters().empty()) << "the moving tile glows";
    r.run(kTween);
    EXPECT_EQ(r.frameOf(placeOf("puzz11", 9)), 2);
    EXPECT_EQ(r.frameOf(placeOf("puzz11", 8)), 1);
    EXPECT_TRUE(r.at(placeOf("puzz11", 8))->filters().empty());
    r.tap(placeOf("puzz11", 9));  // and back
    r.run(kTween);

    for (int k : slidingTilesSolution()) {
        r.tap(placeOf("puzz11", k));
        r.run(kTween);
    }
    EXPECT_TRUE(r.g().flag("puzzlesolved49"));
    r.run(2000);
    r.take("puzz11/mc");
    EXPECT_TRUE(r.inBar(7));

    ViewsRig again;  // an unsolved puzzle starts from the start pictures at every visit
    again.startAt("zoom11");
    again.tap(placeOf("puzz11", 8));
    again.run(kTween);
    again.go("main2");
    again.go("zoom11");
    EXPECT_EQ(again.frameOf(placeOf("puzz11", 8)), 2);
    EXPECT_EQ(again.frameOf(placeOf("puzz11", 9)), 1);
}

// Taps the places of a swap and lets it finish.
void swapPlaces(ViewsRig& r, int first, int second) {
    r.tap(placeOf("puzz19", first));
    r.tap(placeOf("puzz19", second));
    r.run(1250);
}

TEST(CoinSocketView, EachCoinFillsItsOwnPlaceAndTheFourthTurnsItIntoTheTileSwap) {
    ViewsRig r;
    r.startAt("zoom19", {}, {10, 8, 11, 6});  // coin places 3, 1, 4, 2
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(r.at(placeOf("puzz19", k))->alpha(), 0) << k;
    r.drop(1, "puzz19");
    EXPECT_TRUE(r.g().flag("coin_hit3"));
    EXPECT_EQ(r.at(placeOf("puzz19", 3))->alpha(), 1);
    EXPECT_EQ(r.at(placeOf("puzz19", 1))->alpha(), 0);
    EXPECT_FALSE(r.locked()) << "the coins go in with input free";
    for (int i = 0; i < 3; ++i) r.drop(1, "puzz19");
    EXPECT_TRUE(r.g().flag("puzzlesolved17"));
    EXPECT_EQ(r.frameOf("puzz19"), 1);
    r.run(400);
    EXPECT_EQ(r.frameOf("puzz19"), 2);
    EXPECT_FALSE(r.locked());
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(r.frameOf(placeOf("puzz19", k)), puzz19arr1()[k]) << k;
}

TEST(CoinSocketView, TheSwapsSolveItAndGiveTheAccessCard) {
    ViewsRig r;
    r.startAt("zoom19", {"coin_hit1", "coin_hit2", "coin_hit3", "coin_hit4", "puzzlesolved17"});
    ASSERT_EQ(r.frameOf("puzz19"), 2);
    for (const auto& [first, second] : tileSwapSolution()) swapPlaces(r, first, second);
    EXPECT_TRUE(r.g().flag("puzzlesolved51"));
    EXPECT_FALSE(r.locked()) << "input stays free for the 500 ms before the solved animation";
    r.run(600);
    EXPECT_GE(r.frameOf("puzz19"), 3);
    r.run(2000);
    EXPECT_FALSE(r.locked());
    r.take("puzz19/mc");
    EXPECT_TRUE(r.inBar(12));
}

TEST(CoinSocketView, ASecondChoiceOffTheListCancelsWithoutASwap) {
    ViewsRig r;
    r.startAt("zoom19", {"puzzlesolved17"});
    r.tap(placeOf("puzz19", 5));  // empty: nothing is chosen
    swapPlaces(r, 1, 5);          // place 5 now holds piece 2
    struct Case {
        int first, second;
    };
    for (const Case& c : {Case{5, 1}, Case{5, 5}, Case{5, 12}}) {
        SCOPED_TRACE(std::to_string(c.first) + ", " + std::to_string(c.second));
        r.tap(placeOf("puzz19", c.first));
        r.tap(placeOf("puzz19", c.second));
        EXPECT_TRUE(r.locked());
        r.run(150);
        EXPECT_FALSE(r.locked());
        EXPECT_EQ(r.frameOf(placeOf("puzz19", 5)), 2);
        EXPECT_EQ(r.frameOf(placeOf("puzz19", 1)), 1);
        for (int k = 1; k <= 12; ++k) EXPECT_TRUE(r.at(placeOf("puzz19", k))->filters().empty());
    }
    swapPlaces(r, 5, 6);
    EXPECT_EQ(r.frameOf(placeOf("puzz19", 6)), 2) << "a cancel leaves the puzzle ready for the next swap";
}

// What a visit left unfinished is forgotten: a first choice, or the busy spell after a swap. The
// next visit starts afresh, and its presses never trade with a place of the visit gone by.
TEST(CoinSocketView, WhatAnEarlierVisitLeftUnfinishedIsForgotten) {
    ViewsRig r;
    r.startAt("zoom19", {"puzzlesolved17"});
    r.tap(placeOf("puzz19", 1));
    r.tap("downbtn");
    ASSERT_EQ(r.label(), "main2");
    r.go("zoom19");
    r.tap(placeOf("puzz19", 5));
    EXPECT_FALSE(r.locked()) << "an empty place is no first choice, and nothing was chosen";
    r.tap(placeOf("puzz19", 2));
    r.tap(placeOf("puzz19", 5));
    for (int ms = 0; r.locked() && ms < 2000; ms += 10) r.run(10);
    EXPECT_EQ(r.frameOf(placeOf("puzz19", 5)), 3);
    EXPECT_EQ(r.frameOf(placeOf("puzz19", 1)), 2);
    r.tap("downbtn");  // during the busy spell that follows the swap
    ASSERT_EQ(r.label(), "main2");

    r.go("zoom19");
    swapPlaces(r, 1, 5);
    EXPECT_EQ(r.frameOf(placeOf("puzz19", 5)), 2) << "the swap takes presses again";
}

// The last swap solves it; the player leaves during the 100 ms that follow. The solve still
// counts: the next visit finds the swap open with the card lying in it.
TEST(CoinSocketView, ASolveIsKeptWhenThePlayerLeavesAtOnce) {
    ViewsRig r;
    r.startAt("zoom19", {"puzzlesolved17"});
    const auto& swaps = tileSwapSolution();
    for (size_t i = 0; i + 1 < swaps.size(); ++i) swapPlaces(r, swaps[i].first, swaps[i].second);
    r.tap(placeOf("puzz19", swaps.back().first));
    r.tap(placeOf("puzz19", swaps.back().second));
    for (int ms = 0; r.locked() && ms < 2000; ms += 10) r.run(10);  // both tweens done, the 100 ms begin
    ASSERT_FALSE(r.g().flag("puzzlesolved51"));
    r.tap("downbtn");
    ASSERT_EQ(r.label(), "main2");
    r.run(1000);
    EXPECT_TRUE(r.g().flag("puzzlesolved51"));
    EXPECT_FALSE(r.locked());
    r.go("zoom19");
    EXPECT_EQ(r.frameOf("puzz19"), r.at("puzz19")->totalFrames());
    r.take("puzz19/mc");
    EXPECT_TRUE(r.inBar(12));
}

}  // namespace
}  // namespace wm::levels::level02::test
