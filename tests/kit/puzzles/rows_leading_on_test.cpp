// Puzzle rows that lead on to a room once solved and start afresh on the next visit (level 3's
// board puzzles): the tile swap that refuses the pointer on its own clip only, the slide whose
// pictures jump, and the rings whose pictures go out through pipes.
#include <gtest/gtest.h>

#include <vector>

#include "kit/puzzles/ring_puzzle_clip.h"
#include "kit/puzzles/sliding_tiles_clip.h"
#include "kit/puzzles/tile_swap_clip.h"
#include "tests/support/package_build.h"
#include "tests/support/puzzle_rig/puzzle_rig.h"

namespace wm::kit {
namespace {

using test::PackageBuilder;

// "view" (2) shows the three puzzles; "other" (3) is where they lead.
rt::PackagePtr package() {
    PackageBuilder b;
    b.box("Tile5", 20, 20, 5);
    b.box("Button2", 20, 20, 2);
    // No stops are set on these three frames, so the pipe runs on by itself once started.
    b.box("Pipe", 10, 10, 3);  // plays through
    rt::SymbolDesc& swap = b.symbol("Swap", 3);
    for (int k = 1; k <= 3; ++k) PackageBuilder::place(swap, "Tile5", "p" + std::to_string(k), 1, 1, k * 30, 0);
    rt::SymbolDesc& slide = b.symbol("Slide", 3);
    for (int k = 1; k <= 3; ++k) PackageBuilder::place(slide, "Tile5", "s" + std::to_string(k), 1, 1, k * 30, 0);
    rt::SymbolDesc& rings = b.symbol("Rings", 3);
    for (int k = 1; k <= 4; ++k) PackageBuilder::place(rings, "Tile5", "q" + std::to_string(k), 1, 1, k * 30, 0);
    PackageBuilder::place(rings, "Button2", "r1", 1, 1, 150, 0);
    PackageBuilder::place(rings, "Pipe", "w1", 1, 1, 180, 0);
    rt::SymbolDesc& lvl = b.symbol("Level", 3);
    lvl.labels = {{"blank", 1}, {"view", 2}, {"other", 3}};
    // The three puzzles stand on the level's frame 2 alone, so going to "other" takes them off,
    // and each test binds its clip again from the "view" handler.
    PackageBuilder::place(lvl, "Swap", "swap", 2, 2, 0, 0);
    PackageBuilder::place(lvl, "Slide", "slide", 2, 2, 0, 100);
    PackageBuilder::place(lvl, "Rings", "rings", 2, 2, 0, 200);
    b.pkg->root = "Level";
    return b.done();
}

// Both switches must be on: one lets the clip itself take the pointer, the other lets the pieces
// inside it do so.
bool takesPointer(const rt::ClipPtr& clip) { return clip->mouseEnabled() && clip->mouseChildren(); }

constexpr int kSwapStart[] = {0, 1, 2, 3};
// One swap of places 1 and 2 turns 1 2 3 into 2 1 3, so a tap on each solves the row.
constexpr int kSwapGoal[] = {0, 2, 1, 3};
constexpr TileSwapTable kSwapRow{
    .name = "swap", .tiles = {kSwapStart, kSwapGoal, {}, 0}, .placeStem = "p", .moveSeconds = 0.1, .glow = {},
    .busyMs = 50, .solvedFlag = "swapped", .openDelayMs = 100, .lockWhileOpening = false, .openFrame = 2,
    .usedItem = 4, .lockClipOnly = true, .goesTo = "other", .replaysSolved = true,
};

TEST(RowsLeadingOn, TheSwapLocksOnlyItsClipAndLeadsOnAgainAtEveryVisit) {
    test::PuzzleRig rig{package(), "Level"};
    TileSwapClip swap{rig, kSwapRow};
    rig.handlers["view"] = [&] { swap.bind(rig.at("swap")); };
    // Both visits share one rig and one swap clip, and nothing here clears the solved flag in
    // between, so the second round shows that a row already solved can be played and solved again.
    for (int visit = 1; visit <= 2; ++visit) {
        rig.go("view");
        EXPECT_EQ(rig.at("swap/p1")->currentFrame(), 1) << "visit " << visit << " starts afresh";
        rig.tap("swap/p1");
        rig.tap("swap/p2");
        // Checked straight after the second tap, while the swap is still under way: the refusal
        // has to show on the clip and not on the rig's input lock.
        EXPECT_FALSE(rig.locked()) << "the level keeps the pointer";
        EXPECT_FALSE(takesPointer(rig.at("swap")));
        rig.run(300);
        EXPECT_EQ(rig.at("swap/p1")->currentFrame(), 2);
        EXPECT_TRUE(takesPointer(rig.at("swap")));
        EXPECT_TRUE(rig.flag("swapped"));
        EXPECT_EQ(rig.level->currentLabel(), "view");
        EXPECT_EQ(rig.at("swap")->currentFrame(), 1) << "the clip does not open";
        // The lead-on has to fall within this stretch: after the first 300 ms the flag is set and
        // the clip takes the pointer again, yet the level still shows "view".
        rig.run(120);
        EXPECT_EQ(rig.level->currentLabel(), "other");
    }
    // The used item goes once per visit, so two visits leave two entries.
    EXPECT_EQ(rig.removed, (std::vector<int>{4, 4}));
}

// Place 2 lies between 1 and 3; picture 5 is empty.
constexpr int kSlideStart[] = {0, 1, 5, 5};
// The one tile, picture 1, has to travel from place 1 by way of place 2 to place 3, which takes
// two taps.
constexpr int kSlideGoal[] = {0, 5, 5, 1};
constexpr PlaceList kSlideLinks[] = {{}, {2}, {1, 3}, {2}};
// With a move time of 0 the picture stands in its new place as soon as the tap returns, so the
// test looks at it without running the clock and finds no input lock.
constexpr SlidingTilesTable kSlideRow{
    .name = "slide", .view = "view",
    .tiles = {.start = kSlideStart, .goal = kSlideGoal, .neighbours = kSlideLinks, .empty = 5, .avoidsLastLeft = true},
    .placeStem = "s", .moveSeconds = 0, .glow = {}, .solvedFlag = "slid", .openDelayMs = 100, .pressSound = "tick",
    .takesOut = 6, .goesTo = "other", .replaysSolved = true,
};

TEST(RowsLeadingOn, TheSlideJumpsPastTheCellJustLeftAndLeadsOn) {
    test::PuzzleRig rig{package(), "Level"};
    SlidingTilesClip slide{rig, kSlideRow};
    rig.handlers["view"] = [&] { slide.bind(rig.at("slide")); };
    rig.go("view");
    rig.tap("slide/s1");
    EXPECT_EQ(rig.at("slide/s2")->currentFrame(), 1) << "at once";
    EXPECT_FALSE(rig.locked());
    EXPECT_TRUE(rig.at("slide/s2")->filters().empty());
    // Place 2 lists 1 before 3 and both are empty, so without the rule about the cell just left
    // the tile would go back to 1 and the row would stay unsolved.
    rig.tap("slide/s2");  // 1 is empty too, but was just left
    EXPECT_EQ(rig.at("slide/s3")->currentFrame(), 1);
    // The flag and the removed item come with the solving tap itself; only the change of view
    // waits for the 100 ms delay.
    EXPECT_TRUE(rig.flag("slid"));
    EXPECT_EQ(rig.removed, std::vector<int>{6});
    EXPECT_FALSE(rig.locked());
    rig.run(120);
    EXPECT_EQ(rig.level->currentLabel(), "other");
    EXPECT_EQ(rig.played("tick"), 2);

    rig.go("view");
    EXPECT_EQ(rig.at("slide/s1")->currentFrame(), 1) << "solved, it starts afresh";
    // The second move left place 2, and binding again does not clear that. Only forget() does,
    // setting it to 0, which is no place.
    EXPECT_EQ(slide.puzzle().lastLeft(), 2) << "the cell left lasts";
    slide.forget();
    EXPECT_EQ(slide.puzzle().lastLeft(), 0);
}

// One ring of places 1 to 3; a pipe from place 1 to the outer place 4, the only place looked at.
constexpr int kRingStart[] = {0, 1, 2, 3, 5};
// A goal of 0 means the place is not looked at, so the row is solved once place 4 shows picture 3,
// whatever the ring holds.
constexpr int kRingGoal[] = {0, 0, 0, 0, 3};
constexpr int kRing[] = {1, 2, 3};
constexpr std::span<const int> kRingList[] = {kRing};
constexpr RingPipe kPipes[] = {{"w1", 1, 4}};
constexpr RingPuzzleTable kRingRow{
    .name = "rings", .view = "view", .rings = {kRingStart, kRingGoal, kRingList}, .placeStem = "q",
    .buttonStem = "r", .turnSeconds = 0, .solvedFlag = "piped", .usedItem = 7, .lockWhileOpening = false,
    .turnSound = "turn", .openDelayMs = 100, .turnLocksInput = false, .pipes = kPipes, .empty = 5,
    .placeSound = "tick", .marksTurned = true, .goesTo = "other",
};

TEST(RowsLeadingOn, RingPicturesGoOutThroughTheirPipeUnderTheLockAndTheSolveLeadsOn) {
    test::PuzzleRig rig{package(), "Level"};
    RingPuzzleClip rings{rig, kRingRow};
    rig.handlers["view"] = [&] { rings.bind(rig.at("rings")); };
    rig.go("view");
    EXPECT_EQ(rig.at("rings/r1")->currentFrame(), 1);
    // The turn takes 1 2 3 to 3 1 2, which brings picture 3 to place 1, the inner end of the pipe.
    rig.tap("rings/r1");
    EXPECT_EQ(rig.at("rings/q1")->currentFrame(), 3) << "at once";
    EXPECT_EQ(rig.at("rings/r1")->currentFrame(), 2) << "marked";
    EXPECT_FALSE(rig.locked());
    rig.tap("rings/q2");  // no pipe
    // Place 4 is an end of the pipe but still holds 5, the empty picture, so the tap moves nothing
    // and starts no lock.
    rig.tap("rings/q4");  // empty: sends nothing
    EXPECT_FALSE(rig.locked());
    EXPECT_EQ(rig.at("rings/q4")->currentFrame(), 5);
    // Picture 3 goes out to place 4 and the empty picture comes back to place 1, both at once,
    // while the pipe clip is still playing.
    rig.tap("rings/q1");
    EXPECT_EQ(rig.at("rings/q4")->currentFrame(), 3);
    EXPECT_EQ(rig.at("rings/q1")->currentFrame(), 5);
    // The row turns off the locks for turning and for opening, so this one comes from the pipe.
    EXPECT_TRUE(rig.locked()) << "while the pipe plays";
    EXPECT_TRUE(rig.flag("piped")) << "only the outer place is looked at";
    EXPECT_EQ(rig.removed, std::vector<int>{7});
    // The taps on q2, q4 and q1 each tick, even the two that move nothing; the ring's button has
    // its own sound.
    EXPECT_EQ(rig.played("tick"), 3);
    EXPECT_EQ(rig.played("turn"), 1);
    rig.run(120);
    EXPECT_FALSE(rig.locked()) << "the pipe is home";
    EXPECT_EQ(rig.level->currentLabel(), "other");
}

}  // namespace
}  // namespace wm::kit
