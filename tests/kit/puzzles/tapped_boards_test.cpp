// The puzzle clip bindings in the forms where the pieces themselves take the taps: a token path
// whose cells draw the token, a pair matching of face-up tiles, and a tile swap whose cancel frees
// the pointer at once.
#include <gtest/gtest.h>

#include <vector>

#include "kit/puzzles/pair_matching_clip.h"
#include "kit/puzzles/tile_swap_clip.h"
#include "kit/puzzles/token_path_clip.h"
#include "tests/support/package_build.h"
#include "tests/support/puzzle_rig/puzzle_rig.h"

namespace wm::kit {
namespace {

using test::PackageBuilder;

// "view" (2) holds a line of four cells with a skip, four tiles with two figures and a skip, and
// three pictures to swap. The path and the pairs open from frame 3 and stop on their last frame
// (4 and 8), with their gift.
rt::PackagePtr package() {
    PackageBuilder b;
    b.box("Two", 20, 20, 2);
    b.box("Three", 20, 20, 3);
    b.box("Button", 20, 20);
    rt::SymbolDesc& path = b.symbol("Path", 4);
    path.labels = {{"go", 3}};
    path.stops = {1, 4};
    for (int k = 1; k <= 4; ++k) PackageBuilder::place(path, "Two", "c" + std::to_string(k), 1, 1, k * 30, 0);
    PackageBuilder::place(path, "Button", "skip", 1, 1, 160, 0);
    PackageBuilder::place(path, "Button", "gift", 4, 4, 0, 0);
    rt::SymbolDesc& pairs = b.symbol("Pairs", 8);
    pairs.labels = {{"open", 3}};
    pairs.stops = {1, 8};
    for (int k = 1; k <= 4; ++k) PackageBuilder::place(pairs, "Two", "t" + std::to_string(k), 1, 1, k * 30, 0);
    PackageBuilder::place(pairs, "Three", "f1", 1, 1, 160, 0);
    PackageBuilder::place(pairs, "Three", "f2", 1, 1, 190, 0);
    PackageBuilder::place(pairs, "Button", "skip", 1, 1, 220, 0);
    PackageBuilder::place(pairs, "Button", "gift", 8, 8, 0, 0);
    rt::SymbolDesc& swap = b.symbol("Swap", 3);
    for (int k = 1; k <= 3; ++k) PackageBuilder::place(swap, "Three", "p" + std::to_string(k), 1, 3, k * 30, 0);
    rt::SymbolDesc& lvl = b.symbol("Level", 3);
    lvl.labels = {{"blank", 1}, {"view", 2}, {"other", 3}};
    PackageBuilder::place(lvl, "Path", "path", 2, 2, 0, 0);
    PackageBuilder::place(lvl, "Pairs", "pairs", 2, 2, 0, 100);
    PackageBuilder::place(lvl, "Swap", "swap", 2, 2, 0, 200);
    b.pkg->root = "Level";
    return b.done();
}

// Four cells in a line, the token on cell 1, cell 4 the goal.
constexpr int kLineStart[] = {0, 2, 1, 1, 1};
constexpr Directions kLine[] = {{}, {2}, {1, 3}, {2, 4}, {3}};
constexpr TokenPathTable kPulled{
    .name = "path", .path = {kLineStart, kLine, 4, 2, 1}, .cellStem = "c", .directionStem = nullptr,
    .directions = 0, .solvedFlag = "pathed", .openDelayMs = 50, .reward = {"gift", 5, "gift_taken"},
    .pulled = true, .pressSound = "tick", .skip = {"skip", nullptr, "skipPath"}, .openLabel = "go",
    .openSound = "slide"};

TEST(TokenPathClipRows, APulledPathMovesByItsCellsAndOpensFromItsLabelSolvedOrSkipped) {
    for (bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "walked");
        test::PuzzleRig rig{package(), "Level"};
        TokenPathClip path{rig, kPulled};
        rig.handlers["view"] = [&] { path.bind(rig.at("path")); };
        rig.go("view");
        if (skipped) {
            rig.tap("path/skip");
            EXPECT_EQ(rig.skips, std::vector<std::string>{"pathed"});
        } else {
            rig.tap("path/c3");  // no neighbour holds the token: nothing moves
            EXPECT_EQ(rig.at("path/c3")->currentFrame(), 1);
            EXPECT_EQ(rig.played("tick"), 1);
            for (const char* c : {"path/c2", "path/c3", "path/c4"}) rig.tap(c);
            EXPECT_EQ(rig.at("path/c1")->currentFrame(), 1);
            EXPECT_EQ(rig.at("path/c4")->currentFrame(), 2);
        }
        EXPECT_TRUE(rig.flag("pathed"));
        EXPECT_FALSE(rig.at("path/c4")->buttonMode()) << "the cells go quiet";
        EXPECT_FALSE(rig.at("path/skip")->buttonMode()) << "and the skip with them";
        EXPECT_EQ(rig.played("slide"), 0) << "the opening waits 50 ms";
        rig.run(200);
        EXPECT_EQ(rig.played("slide"), 1);
        EXPECT_EQ(rig.at("path")->currentFrame(), 4);
        ASSERT_EQ(rig.pickups.size(), 1u);
        EXPECT_EQ(rig.pickups[0].picture, 5);
        EXPECT_FALSE(rig.locked());
    }
}

// Two pairs, 1-3 and 2-4; the figures show frame 2 from the first pair found on.
constexpr TilePair kTilePairs[] = {{1, 3}, {2, 4}};
constexpr PairProgress kFound[] = {{.found = 1, .frame = 2}};
constexpr PairMatchingTable kFaceUp{
    .name = "pairs", .groups = {}, .buttonStem = "t", .buttons = 4, .solvedFlag = "paired", .openDelayMs = 0,
    .reward = {"gift", 6, "gift_taken"}, .faceUpPairs = kTilePairs, .missShowsMs = 50, .figures = {"f1", "f2"},
    .progress = kFound, .pressSound = "tick", .skip = {"skip", nullptr, "skipPairs"}, .openLabel = "open",
    .lockWhileOpening = true};

TEST(PairMatchingClipRows, FaceUpTilesTurnBackAfterAMissStayUpAsAPairAndOpenUnderTheLock) {
    test::PuzzleRig rig{package(), "Level"};
    PairMatchingClip pairs{rig, kFaceUp};
    rig.handlers["view"] = [&] { pairs.bind(rig.at("pairs")); };
    rig.go("view");
    ASSERT_TRUE(rig.at("pairs/skip")->visible());
    rig.tap("pairs/t1");
    rig.tap("pairs/t2");  // a miss: both show for 50 ms
    EXPECT_EQ(rig.at("pairs/t2")->currentFrame(), 2);
    rig.run(100);
    EXPECT_EQ(rig.at("pairs/t1")->currentFrame(), 1);
    EXPECT_EQ(rig.at("pairs/t2")->currentFrame(), 1);
    EXPECT_EQ(rig.played("tick"), 2);

    rig.tap("pairs/t3");
    rig.tap("pairs/t1");  // a pair: both stay up and take no more taps
    rig.run(100);
    EXPECT_EQ(rig.at("pairs/t1")->currentFrame(), 2);
    EXPECT_EQ(rig.at("pairs/t3")->currentFrame(), 2);
    EXPECT_FALSE(rig.at("pairs/t1")->buttonMode());
    EXPECT_EQ(rig.at("pairs/f1")->currentFrame(), 2);
    EXPECT_EQ(rig.at("pairs/f2")->currentFrame(), 2);
    EXPECT_FALSE(rig.flag("paired"));

    rig.tap("pairs/t4");
    rig.tap("pairs/t2");
    EXPECT_TRUE(rig.flag("paired"));
    EXPECT_FALSE(rig.at("pairs/skip")->buttonMode());
    rig.run(20);
    EXPECT_TRUE(rig.locked()) << "the opening runs under the input lock";
    rig.run(1000);
    EXPECT_EQ(rig.at("pairs")->currentFrame(), 8);
    EXPECT_FALSE(rig.locked());
    ASSERT_EQ(rig.pickups.size(), 1u);
    EXPECT_EQ(rig.pickups[0].picture, 6);

    // a new visit turns every tile down and the figures back, whatever was found before
    test::PuzzleRig again{package(), "Level"};
    PairMatchingClip fresh{again, kFaceUp};
    again.handlers["view"] = [&] { fresh.bind(again.at("pairs")); };
    again.go("view");
    again.tap("pairs/t1");
    again.tap("pairs/t3");
    again.go("other");
    again.go("view");
    EXPECT_EQ(again.at("pairs/t1")->currentFrame(), 1);
    EXPECT_EQ(again.at("pairs/f1")->currentFrame(), 1);
    EXPECT_EQ(fresh.faces().found(), 0);
    again.tap("pairs/skip");
    EXPECT_EQ(again.skips, std::vector<std::string>{"paired"});
    EXPECT_TRUE(again.flag("paired"));
}

// Any two pictures swap; the same picture twice lets the choice go at once.
constexpr int kPicStart[] = {0, 2, 1, 3};
constexpr int kPicGoal[] = {0, 1, 2, 3};
constexpr TileSwapTable kQuickCancel{
    .name = "swap", .tiles = {kPicStart, kPicGoal, {}, 0}, .placeStem = "p", .moveSeconds = 0.2, .glow = {},
    .busyMs = 50, .solvedFlag = "swapped", .lockWhileOpening = false, .openFrame = 2, .cancelFreesAtOnce = true};

TEST(TileSwapClipRows, ACancelThatFreesAtOnceTakesNoBusySpell) {
    test::PuzzleRig rig{package(), "Level"};
    TileSwapClip swap{rig, kQuickCancel};
    rig.handlers["view"] = [&] { swap.start(rig.at("swap")); };
    rig.go("view");
    rig.tap("swap/p1");
    rig.tap("swap/p1");
    EXPECT_FALSE(rig.locked());
    EXPECT_TRUE(rig.at("swap/p1")->filters().empty());
    rig.tap("swap/p1");  // taken at once: a new choice
    EXPECT_EQ(rig.at("swap/p1")->filters().size(), 1u);
    rig.tap("swap/p2");
    EXPECT_TRUE(rig.locked()) << "a swap keeps its lock";
    rig.run(600);
    EXPECT_EQ(rig.at("swap/p1")->currentFrame(), 1);
    EXPECT_TRUE(rig.flag("swapped"));
}

}  // namespace
}  // namespace wm::kit
