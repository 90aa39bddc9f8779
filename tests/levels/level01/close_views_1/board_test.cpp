// "zoom22": the board lights once the power lock is solved, records the clue of "zoom30" there
// and in room "main2", and shows its text box on the close view only, until closed.
#include <gtest/gtest.h>

#include "tests/levels/level01/close_views_1/views_rig.h"

namespace wm::levels::level01::test {
namespace {

TEST(Board, StaysDarkAndRecordsNothingBeforeThePowerLockIsSolved) {
    ViewsRig rig;
    rig.startAt("zoom22");
    EXPECT_EQ(rig.at("fmain2_board")->currentFrame(), 1);
    EXPECT_FALSE(rig.g().flag("Clue5_Saw"));
    rig.go("main2");
    EXPECT_FALSE(rig.g().flag("Clue5_Saw"));
}

TEST(Board, OnceLitItRecordsTheClueAndShowsItsTextBoxUntilClosed) {
    ViewsRig rig;
    rig.startAt("zoom22", {"num21_Corrected"});
    rt::ClipPtr board = rig.at("fmain2_board");
    EXPECT_EQ(board->currentFrame(), board->totalFrames());
    EXPECT_TRUE(rig.g().flag("Clue5_Saw"));
    EXPECT_TRUE(rig.at("fmain2_board/firsttextbox2")->visible());
    rig.tap("fmain2_board/firsttextbox2/clsbn");
    EXPECT_FALSE(rig.at("fmain2_board/firsttextbox2")->visible());
    EXPECT_TRUE(rig.g().flag("firsttextbox_vis2"));
    rig.go("main2");
    rig.go("zoom22");
    EXPECT_FALSE(rig.at("fmain2_board/firsttextbox2")->visible());
}

TEST(Board, TheRoomsCopyRecordsTheClueWithoutItsTextBox) {
    ViewsRig rig;
    rig.startAt("main2", {"num21_Corrected"});
    EXPECT_TRUE(rig.g().flag("Clue5_Saw"));
    rt::ClipPtr board = rig.at("fmain2_board");
    EXPECT_EQ(board->currentFrame(), board->totalFrames());
    EXPECT_FALSE(rig.at("fmain2_board/firsttextbox2")->visible());
    EXPECT_FALSE(rig.g().flag("firsttextbox_vis2"));
}

}  // namespace
}  // namespace wm::levels::level01::test
