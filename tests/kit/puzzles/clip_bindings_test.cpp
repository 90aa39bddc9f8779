// The puzzle clip bindings on rows whose fields mix otherwise than in levels 1 and 2: the same
// engines, other rows.
#include <gtest/gtest.h>

#include <vector>

#include "kit/puzzles/ring_puzzle_clip.h"
#include "kit/puzzles/sequence_clip.h"
#include "kit/puzzles/sliding_tiles_clip.h"
#include "kit/puzzles/tile_swap_clip.h"
#include "tests/support/package_build.h"
#include "tests/support/puzzle_rig/puzzle_rig.h"

namespace wm::kit {
namespace {

using test::PackageBuilder;

// The level clip: "room" (2) and "view" (3) show a copy each of the code panel; "view" also holds
// the ring and the swap; "other" (4) is where the code leads.
rt::PackagePtr package() {
    PackageBuilder b;
    b.box("Box", 20, 20);
    // Three frames, because the tests read the value a place holds from its tile's current frame:
    // a tile on frame 2 holds value 2.
    b.box("Tile3", 20, 20, 3);
    rt::SymbolDesc& code = b.symbol("Code", 3);
    // The two numbers after an instance's name are the first and last frame it stands on. The
    // buttons stay through all three frames of the code panel.
    for (int k = 1; k <= 3; ++k) PackageBuilder::place(code, "Box", "b" + std::to_string(k), 1, 3, k * 30, 0);
    PackageBuilder::place(code, "Box", "ok", 1, 3, 120, 0);
    PackageBuilder::place(code, "Tile3", "shows", 1, 3, 150, 0);
    // The gifts stand on the last frame alone, so a reward can be offered only once the opening
    // has played to its end.
    PackageBuilder::place(code, "Box", "gift", 3, 3, 180, 0);
    PackageBuilder::place(code, "Box", "gift2", 3, 3, 210, 0);
    rt::SymbolDesc& rings = b.symbol("Rings", 4);
    for (int k = 1; k <= 2; ++k) PackageBuilder::place(rings, "Tile3", "q" + std::to_string(k), 1, 1, k * 30, 0);
    PackageBuilder::place(rings, "Box", "r1", 1, 1, 120, 0);  // no q3: a package fault
    rt::SymbolDesc& swap = b.symbol("Swap", 12);
    for (int k = 1; k <= 3; ++k) PackageBuilder::place(swap, "Tile3", "p" + std::to_string(k), 1, 1, k * 30, 0);
    // The skip spans all twelve frames, unlike the pieces on frame 1. When it stops responding
    // after a solve, that is the binding's doing and not the timeline's.
    PackageBuilder::place(swap, "Box", "skip", 1, 12, 120, 0);
    PackageBuilder::place(swap, "Box", "gift", 12, 12, 150, 0);
    PackageBuilder::place(swap, "Box", "gift2", 12, 12, 180, 0);
    rt::SymbolDesc& lvl = b.symbol("Level", 4);
    // These labels are the names passed to rig.go and the keys of rig.handlers. Frame 4 holds
    // nothing, so a test can tell that it got there only from the current label.
    lvl.labels = {{"blank", 1}, {"room", 2}, {"view", 3}, {"other", 4}};
    // Both copies carry the instance name "code", on frames that do not overlap. The path
    // "code/b1" therefore reaches whichever copy the current frame shows.
    PackageBuilder::place(lvl, "Code", "code", 2, 2, 0, 0);
    PackageBuilder::place(lvl, "Code", "code", 3, 3, 0, 0);
    PackageBuilder::place(lvl, "Rings", "rings", 3, 3, 0, 100);
    PackageBuilder::place(lvl, "Swap", "swap", 3, 3, 0, 200);
    b.pkg->root = "Level";
    return b.done();
}

// Confirmed, glowing, not stepping; the solve needs a clue, takes an item and leads to a room.
constexpr SequenceTable kCode{
    .name = "code", .view = "view", .answer = "b2b1", .buttonStem = "b", .buttons = 3, .handCursor = true,
    .pressGate = nullptr, .solveGate = "clue", .solvedFlag = "coded", .confirmButton = "ok",
    .stepButtons = false, .progress = nullptr, .glowMs = 100, .glow = {}, .usedItem = 7, .openDelayMs = 50,
    .openSound = "click", .opens = SequenceOpens::GoToRoom, .goesTo = "other", .reward = {},
};

// The same spelt code is tried three times: in the room, in the view without the clue, and in the
// view with it. Only the last may set the flag, so each earlier check rules out one condition.
TEST(SequenceClipRows, AConfirmedCodeWaitsForItsClueAndItsCloseView) {
    test::PuzzleRig rig{package(), "Level"};
    SequenceClip code{rig, kCode};
    // The clip is looked up inside the handler because each visit shows another copy. A pointer
    // taken once would leave the second visit bound to the wrong one.
    rig.handlers["room"] = rig.handlers["view"] = [&] { code.bind(rig.at("code")); };
    rig.go("room");
    rig.tap("code/b2");
    rig.tap("code/b1");
    EXPECT_TRUE(code.entry().spelt());
    rig.tap("code/ok");
    EXPECT_FALSE(rig.flag("coded")) << "the room's copy arms no confirm button";

    rig.go("view");
    rig.tap("code/b2");
    ASSERT_EQ(rig.at("code/b2")->filters().size(), 1u);
    rig.tap("code/b1");
    EXPECT_EQ(rig.at("code/b2")->currentFrame(), 1) << "these buttons do not step";
    rig.tap("code/ok");
    EXPECT_FALSE(rig.flag("coded")) << "not before the clue";
    // 150 ms outlasts the 100 ms glow. The entry outlasts it too: after the refused confirm, "ok"
    // alone solves once the clue is set, with no button pressed again.
    rig.run(150);
    EXPECT_TRUE(rig.at("code/b1")->filters().empty());
    rig.flags["clue"] = true;
    rig.tap("code/ok");
    EXPECT_TRUE(rig.flag("coded"));
    EXPECT_EQ(rig.removed, std::vector<int>{7});
    // The flag and the used item change at once, while the move to "other" waits openDelayMs. The
    // label is still "view" here, and the 60 ms run below passes the 50 ms delay.
    EXPECT_EQ(rig.level->currentLabel(), "view");
    rig.run(60);
    EXPECT_EQ(rig.played("click"), 1);
    EXPECT_EQ(rig.level->currentLabel(), "other");
}

// Each press shows on a child for a moment under the input lock; the solve opens under the lock
// onto two rewards.
constexpr SequenceTable kShownCode{
    .name = "code", .view = "view", .answer = "b2b1", .buttonStem = "b", .buttons = 2, .handCursor = true,
    .solvedFlag = "coded", .stepButtons = false, .opens = SequenceOpens::PlayFromFrame2,
    .reward = {"gift", 7, "gift_taken"}, .pressShows = "shows", .pressShowsMs = 100,
    .secondReward = {"gift2", 8, "gift2_taken", 2}};
// One press opens it, under the lock.
constexpr SequenceTable kLockedCode{
    .name = "code", .view = "view", .answer = "b1", .buttonStem = "b", .buttons = 2, .handCursor = true,
    .solvedFlag = "coded", .stepButtons = false, .opens = SequenceOpens::PlayFromFrame2, .locksAtOpening = true};

// Button k shows as frame k + 1 of "shows", so b1 gives frame 2 and b2 frame 3, and frame 1 is the
// resting state. Each press holds the lock for 100 ms, which is why a run of 150 follows before
// the next tap.
TEST(SequenceClipRows, APressShowsForAMomentUnderTheLockAndTheOpeningLocksOntoTwoRewards) {
    test::PuzzleRig rig{package(), "Level"};
    SequenceClip code{rig, kShownCode};
    rig.handlers["room"] = rig.handlers["view"] = [&] { code.bind(rig.at("code")); };
    rig.go("view");
    rig.tap("code/b1");
    EXPECT_EQ(rig.at("code/shows")->currentFrame(), 2) << "button 1 at frame 2";
    EXPECT_TRUE(rig.locked());
    rig.go("room");
    rig.run(150);
    EXPECT_FALSE(rig.locked()) << "left before the time was up: the lock goes with the scene";

    // The b1 pressed before leaving does not spoil this attempt: b2 and then b1 still spell
    // "b2b1".
    rig.go("view");
    rig.tap("code/b2");
    EXPECT_EQ(rig.at("code/shows")->currentFrame(), 3);
    rig.run(150);
    EXPECT_EQ(rig.at("code/shows")->currentFrame(), 1);
    EXPECT_FALSE(rig.locked());
    rig.tap("code/b1");
    rig.run(150);
    EXPECT_TRUE(rig.flag("coded"));
    ASSERT_EQ(rig.at("code")->currentFrame(), 3);
    // ASSERT, not EXPECT, since the lines below index the list and would read past its end if a
    // reward were absent.
    ASSERT_EQ(rig.pickups.size(), 2u);
    EXPECT_EQ(rig.pickups[0].picture, 7);
    EXPECT_EQ(rig.pickups[1].picture, 8);
    EXPECT_EQ(rig.pickups[1].reg, 2);
    // The streamed front() is evaluated only when the check fails, so it is not called on an empty
    // list.
    EXPECT_TRUE(rig.warnings.empty()) << rig.warnings.front();

    // A second rig is needed because both tables use the flag "coded", which the first rig has
    // already set.
    test::PuzzleRig other{package(), "Level"};
    SequenceClip locked{other, kLockedCode};
    other.handlers["view"] = [&] { locked.bind(other.at("code")); };
    other.go("view");
    other.tap("code/b1");
    EXPECT_EQ(other.at("code")->currentFrame(), 2) << "the opening plays";
    EXPECT_TRUE(other.locked());
    other.run(150);
    EXPECT_EQ(other.at("code")->currentFrame(), 3);
    EXPECT_FALSE(other.locked()) << "its end lifts the lock";
}

// Tiles that jump at once, a board that opens on the first click after its clue is seen, an
// opening that leaves input free, and two rewards.
constexpr int kJumpStart[] = {0, 2, 1, 3};
// Index 0 is filler, so place k sits at index k. The value 1, given last in .tiles, marks the
// empty place. The start 2, 1, 3 becomes the goal 1, 2, 3 in one move: tile 2 goes from place 1 to
// the empty place 2.
constexpr int kJumpGoal[] = {0, 1, 2, 3};
// The places form a row: 1 touches 2, 2 touches 1 and 3, and 3 touches 2.
constexpr PlaceList kJumpLinks[] = {{}, {2}, {1, 3}, {2}};
constexpr SlidingTilesTable kJumpRow{
    .name = "swap", .view = "view", .tiles = {kJumpStart, kJumpGoal, kJumpLinks, 1}, .placeStem = "p",
    .moveSeconds = 0, .glow = {}, .solvedFlag = "slid", .clueFlag = "clue", .openDelayMs = 100,
    .reward = {"gift", 9, "gift_taken"}, .testsEveryClick = true, .lockWhileOpening = false,
    .secondReward = {"gift2", 10, "gift2_taken", 2}};

// The first tap already reaches the goal, but the clue holds the solve back. Setting the flag
// solves nothing by itself; it takes another click to test the board again.
TEST(SlidingTilesClipRows, InstantTilesJumpAndTheFirstClickAfterTheClueOpensWithInputFree) {
    test::PuzzleRig rig{package(), "Level"};
    SlidingTilesClip tiles{rig, kJumpRow};
    rig.handlers["view"] = [&] { tiles.bind(rig.at("swap")); };
    rig.go("view");
    rig.tap("swap/p1");
    EXPECT_EQ(rig.at("swap/p1")->currentFrame(), 1) << "moved at once";
    EXPECT_EQ(rig.at("swap/p2")->currentFrame(), 2);
    EXPECT_FALSE(rig.locked());
    EXPECT_TRUE(rig.at("swap/p1")->filters().empty()) << "no glow";
    EXPECT_FALSE(rig.flag("slid")) << "the clue is not seen yet";
    rig.flags["clue"] = true;
    // Place 3 touches only place 2, which the first move filled. The click solves because of
    // testsEveryClick, not because of a move.
    rig.tap("swap/p3");  // cannot move, but tests the solve
    EXPECT_TRUE(rig.flag("slid"));
    // 150 ms is past the 100 ms opening delay, so the check below sees the lock state after the
    // opening was due to start.
    rig.run(150);
    EXPECT_FALSE(rig.locked()) << "input free through the opening";
    rig.run(1000);
    ASSERT_EQ(rig.at("swap")->currentFrame(), 12);
    ASSERT_EQ(rig.pickups.size(), 2u);
    EXPECT_EQ(rig.pickups[1].picture, 10);
    EXPECT_TRUE(rig.warnings.empty()) << rig.warnings.front();
}

// Solved after every turn, but only once the clue is seen.
constexpr int kRingStart[] = {0, 1, 2, 2};
// One turn carries each value a place onward, and the last back to the first: 1, 2, 2 becomes 2,
// 1, 2, which is this goal. Turned the other way it would give 2, 2, 1.
constexpr int kRingGoal[] = {0, 2, 1, 2};
constexpr int kRing[] = {1, 2, 3};
constexpr std::span<const int> kRings[] = {kRing};
constexpr RingPuzzleTable kRingRow{
    .name = "rings", .view = "view", .rings = {kRingStart, kRingGoal, kRings}, .placeStem = "q",
    .buttonStem = "r", .turnSeconds = 0.2, .solvedFlag = "turned", .clueFlag = "clue",
    .confirmButton = nullptr, .skip = {}, .usedItem = 0, .openSound = nullptr, .lockWhileOpening = false,
    .reward = {},
};

// The missing q3 costs one warning and nothing more: the values are kept apart from the clips, so
// the puzzle still turns and solves with two tiles to show them.
TEST(RingPuzzleClipRows, AMissingPlaceIsWarnedAboutAndTheAutomaticSolveWaitsForTheClue) {
    test::PuzzleRig rig{package(), "Level"};
    RingPuzzleClip ring{rig, kRingRow};
    rig.handlers["view"] = [&] { ring.bind(rig.at("rings")); };
    rig.go("view");
    EXPECT_EQ(rig.warnings, std::vector<std::string>{"rings lacks its place q3"});
    // 300 ms outlasts the 0.2 s turn. The unlocked check also holds on the solving turn because
    // this row does not lock while opening.
    auto turn = [&] {
        rig.tap("rings/r1");
        EXPECT_TRUE(rig.locked());
        rig.run(300);
        EXPECT_FALSE(rig.locked());
    };
    turn();
    EXPECT_TRUE(ring.puzzle().solved());
    EXPECT_EQ(rig.at("rings/q1")->currentFrame(), 2);
    EXPECT_FALSE(rig.flag("turned")) << "the clue is not seen yet";
    rig.flags["clue"] = true;
    // From 2, 1, 2 the turns give 2, 2, 1, then 1, 2, 2, then 2, 1, 2 again. Only the third meets
    // the goal, so the solve falls on the last turn.
    for (int i = 0; i < 3; ++i) turn();  // a full round comes back to the goal
    EXPECT_TRUE(rig.flag("turned"));
    // Only the start of the opening is checked, as the frame reached depends on the time left over
    // from the last turn's run.
    EXPECT_GT(rig.at("rings")->currentFrame(), 1);
}

// Swap lists, a skip shown once the clue is seen, an opening under the input lock from frame 2.
constexpr int kSwapStart[] = {0, 2, 1, 3};
// Place 3 keeps its 3 to the end and the solve still comes, so a goal of 0 leaves a place out of
// the comparison.
constexpr int kSwapGoal[] = {0, 1, 2, 0};
// The lists run one way, from the place chosen first: 1 may swap with 2, and 2 with 3, but 3 lists
// nothing.
constexpr PlaceList kSwapLists[] = {{}, {2}, {3}, {}};
constexpr TileSwapTable kSwapRow{
    .name = "swap", .tiles = {kSwapStart, kSwapGoal, kSwapLists, 1}, .placeStem = "p", .moveSeconds = 0.2,
    .glow = {}, .busyMs = 50, .solvedFlag = "swapped", .skip = {"skip", "clue", "skipSwap"}, .openDelayMs = 100,
    .lockWhileOpening = true, .openFrame = 2, .reward = {"gift", 9, "gift_taken", 3},
};

// The clue is never set here, so the skip stays hidden and the solve can come only from the swap.
// Waits follow one another: the move, 50 ms busy, 100 ms of free input, then the locked opening.
TEST(TileSwapClipRows, ListedSwapsSolveAndOpenUnderTheLockOntoTheReward) {
    test::PuzzleRig rig{package(), "Level"};
    TileSwapClip swap{rig, kSwapRow};
    rig.handlers["view"] = [&] { swap.bind(rig.at("swap")); };
    rig.go("view");
    EXPECT_FALSE(rig.at("swap/skip")->visible()) << "no clue yet";
    rig.tap("swap/p2");  // empty: nothing chosen
    rig.tap("swap/p1");
    rig.tap("swap/p3");  // not on 1's list: let go
    EXPECT_TRUE(rig.locked());
    rig.run(60);
    EXPECT_FALSE(rig.locked());
    EXPECT_EQ(rig.at("swap/p1")->currentFrame(), 2);
    rig.tap("swap/p1");
    rig.tap("swap/p2");
    // The checks after 450 ms and after 60 ms more bracket the end of the busy time. Changing
    // moveSeconds or busyMs means changing both runs.
    rig.run(450);
    EXPECT_EQ(rig.at("swap/p1")->currentFrame(), 1);
    EXPECT_EQ(rig.at("swap/p2")->currentFrame(), 2);
    EXPECT_FALSE(rig.flag("swapped")) << "busy for 50 ms first";
    rig.run(60);
    EXPECT_TRUE(rig.flag("swapped"));
    EXPECT_FALSE(rig.locked()) << "input free until the opening";
    // 110 ms passes the 100 ms opening delay but stays well inside the opening, whose end lifts
    // the lock again.
    rig.run(110);
    EXPECT_TRUE(rig.locked());
    rig.run(1000);
    ASSERT_EQ(rig.at("swap")->currentFrame(), 12);
    EXPECT_FALSE(rig.locked());
    ASSERT_EQ(rig.pickups.size(), 1u);
    EXPECT_EQ(rig.pickups[0].reg, 3);
}

TEST(TileSwapClipRows, TheSkipShowsWithItsClueAndGoesWithTheSolve) {
    test::PuzzleRig rig{package(), "Level"};
    TileSwapClip swap{rig, kSwapRow};
    rig.handlers["view"] = [&] { swap.bind(rig.at("swap")); };
    // Set before the visit, so the bind that the visit triggers already finds the clue.
    rig.flags["clue"] = true;
    rig.go("view");
    ASSERT_TRUE(rig.at("swap/skip")->visible());
    rig.tap("swap/skip");
    // The skip is recorded under the solved flag, not under its own key "skipSwap".
    EXPECT_EQ(rig.skips, std::vector<std::string>{"swapped"});
    EXPECT_TRUE(rig.flag("swapped"));
    rig.tap("swap/skip");
    EXPECT_EQ(rig.skips.size(), 1u) << "the skip went with the solve";
    // A skipped puzzle opens like a solved one and plays to the last frame.
    rig.run(1000);
    EXPECT_EQ(rig.at("swap")->currentFrame(), 12);
}

}  // namespace
}  // namespace wm::kit
