// "zoom9": the five counter buttons open the candy box at exactly 5, 6, 2, 8 and 3 presses, in
// any order, once the card's clue was seen; counts start again on every entry.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/levels/level01/close_views_1/views_rig.h"

namespace wm::levels::level01::test {
namespace {

void press(ViewsRig& rig, int k, int times) {
    for (int i = 0; i < times; ++i) rig.tap("fmain2_candy/N" + std::to_string(k));
}

// Presses button by button, in an order unlike 1 to 5.
void pressAll(ViewsRig& rig, const std::array<int, 6>& counts) {
    for (int k : {4, 1, 5, 2, 3}) press(rig, k, counts[k]);
}

constexpr std::array<int, 6> kRight = {0, 5, 6, 2, 8, 3};

TEST(CounterPuzzle, TheRightCountsWithTheClueOpenTheLid200msLater) {
    ViewsRig rig;
    rig.startAt("zoom9", {"CountClue_saw1"}, {1});
    pressAll(rig, kRight);
    EXPECT_TRUE(rig.g().flag("num7_Corrected"));
    EXPECT_FALSE(rig.inBar(1));  // the card has given its clue
    EXPECT_EQ(rig.played("Level1_slide"), 1);
    EXPECT_FALSE(rig.at("fmain2_candy/N1")->buttonMode());
    EXPECT_EQ(rig.at("fmain2_candy")->currentFrame(), 1);
    rig.run(250);
    EXPECT_EQ(rig.played("Level1_slide"), 2);
    rig.run(1000);
    rt::ClipPtr candy = rig.at("fmain2_candy");
    EXPECT_EQ(candy->currentFrame(), candy->totalFrames());
    rig.tap("fmain2_candy/oc");
    rig.run(2000);
    EXPECT_TRUE(rig.inBar(15));
}

TEST(CounterPuzzle, LeftBeforeTheLidMovesTheBoxIsFoundOpenOnReturn) {
    ViewsRig rig;
    rig.startAt("zoom9", {"CountClue_saw1"}, {1});
    pressAll(rig, kRight);
    rig.tap("downbtn");
    rig.run(500);
    EXPECT_EQ(rig.played("Level1_slide"), 1);  // the late step stayed in the view it was armed in
    rig.go("zoom9");
    rt::ClipPtr candy = rig.at("fmain2_candy");
    EXPECT_EQ(candy->currentFrame(), candy->totalFrames());
    EXPECT_TRUE(rig.at("fmain2_candy/oc")->visible());
    EXPECT_FALSE(rig.g().inputLocked());
}

TEST(CounterPuzzle, WrongCountsOrAnUnseenClueKeepItShutUntilTheCountsStartAgain) {
    struct Case {
        const char* name;
        std::array<int, 6> counts;
        bool clue;
    };
    const Case cases[] = {
        {"one press too many", {0, 5, 7, 2, 8, 3}, true},
        {"one press too few", {0, 5, 6, 2, 7, 3}, true},
        {"clue not seen", kRight, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewsRig rig;
        rig.startAt("zoom9", c.clue ? std::vector<const char*>{"CountClue_saw1"} : std::vector<const char*>{});
        pressAll(rig, c.counts);
        rig.run(1000);
        EXPECT_FALSE(rig.g().flag("num7_Corrected"));
        EXPECT_EQ(rig.at("fmain2_candy")->currentFrame(), 1);
        // leaving and coming back (here through the room, whose copy counts too) starts from zero
        rig.g().setFlag("CountClue_saw1");
        rig.go("main2");
        rig.go("zoom9");
        pressAll(rig, kRight);
        EXPECT_TRUE(rig.g().flag("num7_Corrected"));
    }
}

TEST(CounterPuzzle, APressAnimationEndsBackOnTheButtonsFirstFrame) {
    ViewsRig rig;
    rig.startAt("zoom9");
    rig.tap("fmain2_candy/N3");
    rt::ClipPtr b = rig.at("fmain2_candy/N3");
    rig.run(60);
    EXPECT_GT(b->currentFrame(), 1);
    rig.run(1000);
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_FALSE(b->isPlaying());
}

}  // namespace
}  // namespace wm::levels::level01::test
