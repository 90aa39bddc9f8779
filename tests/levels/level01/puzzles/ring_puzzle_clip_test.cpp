// The ring puzzle's clip driven by taps: turns under the input lock, the confirm button, the clue,
// the skip button and the restore from the solved flag.
#include <gtest/gtest.h>

#include "kit/puzzles/ring_puzzle_clip.h"
#include "levels/level01/puzzles/puzzle_rows.h"
#include "levels/level01/tables/puzzle_tables.h"
#include "puzzle_rig.h"
#include "solutions.h"

namespace wm::levels::level01::test {
namespace {

class RingClip : public ::testing::Test {
protected:
    // The two views hold separate copies of the clip. Looking the path up on entry binds the one
    // RingPuzzleClip to the copy on show.
    RingClip() {
        rig.handlers["zoom34"] = [this] { ring.bind(rig.at("fmain6_puz1")); };
        rig.handlers["main6"] = [this] { ring.bind(rig.at("fmain6_puz1")); };
    }
    rt::ClipPtr tile(int k) { return rig.at("fmain6_puz1/m" + std::to_string(k)); }
    rt::ClipPtr puz() { return rig.at("fmain6_puz1"); }
    // 600 ms outlasts the slide, which is over by 550 ms in the first test. A shorter run would
    // leave the input locked, and the next tap would be lost.
    void turn(int id) {
        rig.tap(id == 1 ? "fmain6_puz1/n1" : "fmain6_puz1/n2");
        rig.run(600);
    }
    void solveByTaps() {
        for (int id : kRingSolution) turn(id);
    }
    // A tile shows its picture by frame number, and frmArr is indexed by tile number from 1.
    void expectStartLayout() {
        for (int k = 1; k <= 34; ++k) EXPECT_EQ(tile(k)->currentFrame(), frmArr[k]) << "tile " << k;
    }

    // Built before ring, which is constructed from it.
    PuzzleRig rig;
    kit::RingPuzzleClip ring{rig, kRingPuzzle};
};

TEST_F(RingClip, ATurnSlidesTheRingUnderTheLockThenShiftsThePictures) {
    rig.go("zoom34");
    expectStartLayout();
    const double x1 = tile(1)->x(), x2 = tile(2)->x();
    rig.tap("fmain6_puz1/n1");
    EXPECT_TRUE(rig.locked());
    rig.run(250);
    EXPECT_GT(tile(1)->x(), x1);  // on its way to tile 2's place
    EXPECT_TRUE(rig.locked());
    // 250 + 300 = 550 ms after the tap, the slide is over and the input is free.
    rig.run(300);
    EXPECT_FALSE(rig.locked());
    // The clips return to their own places and only the frames change hands, so a tile's name
    // still marks a fixed place on the ring.
    EXPECT_EQ(tile(1)->x(), x1);  // home again
    EXPECT_EQ(tile(2)->x(), x2);
    EXPECT_EQ(tile(1)->currentFrame(), frmArr[20]);
    EXPECT_EQ(tile(20)->currentFrame(), frmArr[19]);
    EXPECT_EQ(tile(14)->currentFrame(), frmArr[13]);
    // Tile 21 is on ring 2 only, so it keeps its picture.
    EXPECT_EQ(tile(21)->currentFrame(), frmArr[21]);
    EXPECT_FALSE(ring.turning());
}

TEST_F(RingClip, SolvedWithTheClueOpensOnceAndHandsOutTheClue) {
    rig.flags["kappal_saw1"] = true;
    rig.go("zoom34");
    solveByTaps();
    EXPECT_TRUE(ring.puzzle().solved());
    rig.tap("fmain6_puz1/lock1");
    // The flag, the removal and the sound come with the tap itself, before the clip has played on.
    EXPECT_TRUE(rig.flag("rotate_puzdone"));
    EXPECT_EQ(rig.removed, std::vector<int>{44});
    EXPECT_EQ(rig.played("Level1_slide"), 1);
    rig.run(100);
    const int frame = puz()->currentFrame();
    EXPECT_GT(frame, 1);
    rig.tap("fmain6_puz1/lock1");  // still armed while the clip plays on
    rig.run(50);
    EXPECT_EQ(rig.played("Level1_slide"), 1);
    // A restarted opening would have dropped back below the frame noted before the second tap.
    EXPECT_GE(puz()->currentFrame(), frame);
    rig.run(1000);
    // Frame 10 is the last, and the only one on which the clip given with the pickup stands.
    EXPECT_EQ(puz()->currentFrame(), 10);
    ASSERT_EQ(rig.pickups.size(), 1u);
    EXPECT_EQ(rig.pickups[0].picture, 28);
    EXPECT_EQ(rig.pickups[0].flag, "colorchart_taken1");
    EXPECT_EQ(rig.pickups[0].clip, rig.at("fmain6_puz1/oc"));
}

TEST_F(RingClip, WithoutTheClueTheSolvedRingStaysShutUntilTheClueIsSeen) {
    rig.go("zoom34");
    solveByTaps();
    rig.tap("fmain6_puz1/lock1");
    rig.run(1000);
    EXPECT_EQ(puz()->currentFrame(), 1);
    EXPECT_TRUE(rig.pickups.empty());
    EXPECT_FALSE(rig.flag("rotate_puzdone"));
    EXPECT_TRUE(rig.sounds.empty());
    EXPECT_TRUE(rig.removed.empty());

    // Set without leaving the view: the confirm button reads the clue when tapped, so the layout
    // already solved is accepted at once.
    rig.flags["kappal_saw1"] = true;
    rig.tap("fmain6_puz1/lock1");
    EXPECT_TRUE(rig.flag("rotate_puzdone"));
    EXPECT_EQ(rig.played("Level1_slide"), 1);
}

TEST_F(RingClip, AWrongLayoutChangesNothing) {
    rig.flags["kappal_saw1"] = true;
    rig.go("zoom34");
    // One turn away from the start is not the goal, so the clue alone must not open it.
    turn(1);
    rig.tap("fmain6_puz1/lock1");
    rig.run(500);
    EXPECT_EQ(puz()->currentFrame(), 1);
    EXPECT_FALSE(rig.flag("rotate_puzdone"));
    EXPECT_TRUE(rig.sounds.empty());
}

TEST_F(RingClip, LeavingUnsolvedAndComingBackShowsTheStart) {
    rig.go("zoom34");
    turn(1);
    turn(2);
    rig.go("main6");
    // Entering a view binds its copy afresh and lays out the start; the turns made in the other
    // view are not carried over.
    expectStartLayout();
    turn(2);  // the room's copy turns too
    // Tile 18 is the last of ring 2, so its picture comes round to 21.
    EXPECT_EQ(tile(21)->currentFrame(), frmArr[18]);
    rig.go("zoom34");
    expectStartLayout();
}

TEST_F(RingClip, TheRoomViewsCopyHasNoConfirmButton) {
    rig.flags["kappal_saw1"] = true;
    rig.go("main6");
    solveByTaps();
    // The box is there to be tapped and the layout is solved, so only the missing handler keeps
    // the puzzle shut.
    rig.tap("fmain6_puz1/lock1");
    rig.run(500);
    EXPECT_FALSE(rig.flag("rotate_puzdone"));
    EXPECT_EQ(puz()->currentFrame(), 1);
}

TEST_F(RingClip, SkipShowsOnlyWithTheClueAndSolvesOnce) {
    rig.go("zoom34");
    EXPECT_FALSE(rig.at("fmain6_puz1/skip_btn")->visible());
    rig.flags["kappal_saw1"] = true;
    // The button is shown or hidden on entry, so the test has to leave and come back after setting
    // the clue.
    rig.go("main6");
    rig.go("zoom34");
    ASSERT_TRUE(rig.at("fmain6_puz1/skip_btn")->visible());
    rig.tap("fmain6_puz1/skip_btn");
    EXPECT_EQ(rig.skips, std::vector<std::string>{"rotate_puzdone"});
    EXPECT_TRUE(rig.flag("rotate_puzdone"));
    EXPECT_EQ(rig.removed, std::vector<int>{44});
    EXPECT_EQ(rig.played("Level1_slide"), 1);
    rig.run(100);
    // skip_btn stands on all ten frames, so it can still be tapped while the opening plays.
    rig.tap("fmain6_puz1/skip_btn");  // a second skip does not start the opening again
    EXPECT_EQ(rig.played("Level1_slide"), 1);
    EXPECT_EQ(rig.removed.size(), 1u);
    rig.run(1000);
    EXPECT_EQ(puz()->currentFrame(), 10);
    EXPECT_EQ(rig.pickups.size(), 1u);
}

// An entry with the solved flag goes to the last frame without playing. The reward is offered
// there until its own taken flag is set.
TEST_F(RingClip, TheSolvedFlagRestoresTheLastFrameWithOrWithoutTheReward) {
    rig.flags["rotate_puzdone"] = true;
    rig.go("zoom34");
    EXPECT_EQ(puz()->currentFrame(), 10);
    ASSERT_EQ(rig.pickups.size(), 1u);
    EXPECT_TRUE(rig.at("fmain6_puz1/oc")->visible());

    rig.flags["colorchart_taken1"] = true;
    rig.go("main6");
    EXPECT_EQ(puz()->currentFrame(), 10);
    // Still the one from the first entry: the list adds up over entries, and this one added
    // nothing.
    EXPECT_EQ(rig.pickups.size(), 1u);
    EXPECT_FALSE(rig.at("fmain6_puz1/oc")->visible());
}

}  // namespace
}  // namespace wm::levels::level01::test
