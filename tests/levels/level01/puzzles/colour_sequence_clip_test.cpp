// The colour sequence's clip driven by taps: presses before and after the clue, the progress clip,
// the confirm button and its 200 ms opening.
#include <gtest/gtest.h>

#include "kit/puzzles/sequence_clip.h"
#include "levels/level01/puzzles/puzzle_rows.h"
#include "puzzle_rig.h"

namespace wm::levels::level01::test {
namespace {

// Button numbers of the thirteen right presses in order, so 5 means S5. The progress clip stands
// on frame 1 plus the count of right presses, which makes 14 its finished frame.
constexpr int kAnswer[] = {5, 4, 3, 2, 1, 4, 2, 1, 3, 5, 2, 5, 1};

class ColourClip : public ::testing::Test {
protected:
    // Each view has its own copy of the clip, so the path is looked up inside the handler, on
    // entry, and the one SequenceClip moves over to the copy now on show.
    ColourClip() {
        rig.handlers["zoom35"] = [this] { colour.bind(rig.at("fmain6_color1")); };
        rig.handlers["main6"] = [this] { colour.bind(rig.at("fmain6_color1")); };
    }
    rt::ClipPtr clip() { return rig.at("fmain6_color1"); }
    rt::ClipPtr button(int k) { return rig.at("fmain6_color1/S" + std::to_string(k)); }
    int progress() { return rig.at("fmain6_color1/chesld")->currentFrame(); }
    void press(int k) {
        rig.tap(button(k));
        rig.run(1);
    }
    void pressAnswer() {
        for (int k : kAnswer) press(k);
    }
    void confirm() { rig.tap("fmain6_color1/lock1"); }

    // Declared before colour, which is built from it: members are constructed in this order.
    PuzzleRig rig;
    kit::SequenceClip colour{rig, kColourSequence};
};

TEST_F(ColourClip, PressesBeforeTheClueChangeNothing) {
    rig.go("zoom35");
    pressAnswer();
    EXPECT_EQ(progress(), 1);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(button(k)->currentFrame(), 1);
    // The entry itself stays empty, so no press made before the clue can count towards the answer.
    EXPECT_EQ(colour.entry().entered(), "");
    confirm();
    rig.run(500);
    EXPECT_FALSE(rig.flag("order_clikd1"));
    EXPECT_EQ(clip()->currentFrame(), 1);
}

TEST_F(ColourClip, RightPressesStepOnAndAWrongOneSendsAllBack) {
    rig.flags["order_saw"] = true;
    rig.go("zoom35");
    press(5);
    press(4);
    // Frame 1 plus two right presses.
    EXPECT_EQ(progress(), 3);
    EXPECT_EQ(button(5)->currentFrame(), 2);
    EXPECT_EQ(button(4)->currentFrame(), 2);
    press(4);  // 5, 4, 4: wrong
    EXPECT_EQ(progress(), 1);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(button(k)->currentFrame(), 1) << "S" << k;
    press(5);  // the first press of a new try
    EXPECT_EQ(progress(), 2);
    EXPECT_EQ(colour.entry().entered(), "S5");
}

TEST_F(ColourClip, TheAnswerAndConfirmOpen200msLaterOnceOnly) {
    rig.flags["order_saw"] = true;
    rig.go("zoom35");
    pressAnswer();
    EXPECT_EQ(progress(), 14);
    confirm();
    EXPECT_TRUE(rig.flag("order_clikd1"));
    EXPECT_EQ(rig.removed, std::vector<int>{28});
    EXPECT_FALSE(rig.locked());
    // Still short of the 200 ms: the solved flag is set by now, but neither the sound nor the
    // frames have started.
    rig.run(100);
    EXPECT_TRUE(rig.sounds.empty());
    EXPECT_EQ(clip()->currentFrame(), 1);
    confirm();  // again inside the 200 ms
    // Had this counted as a fourteenth press, it would have cleared the entry and sent the
    // progress clip back to frame 1.
    press(1);   // the buttons are disarmed
    EXPECT_EQ(progress(), 14);
    // 100 + 1 (inside press) + 150 = 251 ms since the first confirm, so the opening is under way.
    rig.run(150);
    EXPECT_EQ(rig.played("Level1_slide"), 1);
    EXPECT_GT(clip()->currentFrame(), 1);
    rig.run(1000);
    EXPECT_EQ(rig.played("Level1_slide"), 1);
    EXPECT_EQ(rig.removed.size(), 1u);
    EXPECT_EQ(clip()->currentFrame(), 8);
    ASSERT_EQ(rig.pickups.size(), 1u);
    EXPECT_EQ(rig.pickups[0].picture, 29);
    EXPECT_EQ(rig.pickups[0].flag, "puzbox_taken1");
}

TEST_F(ColourClip, ConfirmDoesNothingOnAnUnfinishedSequenceOrInTheRoom) {
    rig.flags["order_saw"] = true;
    rig.go("zoom35");
    for (int i = 0; i < 12; ++i) press(kAnswer[i]);
    confirm();
    rig.run(300);
    EXPECT_FALSE(rig.flag("order_clikd1"));

    rig.go("main6");  // the room's copy: presses count, the confirm button is not armed
    // Binding the room's copy has to empty the entry: if the twelve presses above were kept, this
    // first 5 would be a wrong thirteenth and the answer would not come out spelt.
    pressAnswer();
    EXPECT_TRUE(colour.entry().spelt());
    confirm();
    rig.run(300);
    EXPECT_FALSE(rig.flag("order_clikd1"));
}

TEST_F(ColourClip, LeavingInsideThe200msDropsTheOpeningButTheSolveHolds) {
    rig.flags["order_saw"] = true;
    rig.go("zoom35");
    pressAnswer();
    confirm();
    rig.go("main6");
    rig.run(300);
    EXPECT_TRUE(rig.sounds.empty());
    EXPECT_EQ(clip()->currentFrame(), 8);  // the room's copy shows it solved
    rig.go("zoom35");
    EXPECT_EQ(clip()->currentFrame(), 8);
    // One pickup from each entry made with the puzzle solved and its reward not taken; the dropped
    // opening added none.
    EXPECT_EQ(rig.pickups.size(), 2u);
}

}  // namespace
}  // namespace wm::levels::level01::test
