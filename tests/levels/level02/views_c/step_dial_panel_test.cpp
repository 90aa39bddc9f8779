// zoom45's step-dial panel: each button steps its own dials, the answer opens the panel once
// under the input lock, the skip does the same, and the open panel offers the ATM card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/levels/level02/views_c/views_rig.h"

namespace wm::levels::level02::test {
namespace {

constexpr int kAtmCard = 31;

// Presses that bring all twelve dials of the stand-in panel to the answer.
const std::vector<const char*> kSolution = {"A1", "A2", "A2", "A2", "A6", "A7", "A8", "A8", "A8", "A9", "A9"};

std::string dial(int k) { return "puzz45/n" + std::to_string(k); }

void expectOpensOnceAndOffersTheCard(ViewsRig& rig) {
    EXPECT_TRUE(rig.g().flag("puzzlesolved54"));
    EXPECT_TRUE(rig.locked());
    rig.run(250);
    EXPECT_EQ(rig.frameOf("puzz45"), 1) << "the panel waits 300 ms";
    rig.run(1000);
    ASSERT_EQ(rig.frameOf("puzz45"), rig.at("puzz45")->totalFrames());
    EXPECT_FALSE(rig.locked());
    rig.tap("puzz45/mc");
    rig.run(2000);
    EXPECT_TRUE(rig.shows(kAtmCard));
    EXPECT_TRUE(rig.g().flag("atmcard2"));
}

TEST(StepDialPanel, ThePressesOfTheAnswerOpenThePanelAndNotOneBefore) {
    ViewsRig rig;
    rig.startAt("zoom45");
    for (size_t i = 0; i + 1 < kSolution.size(); ++i) rig.tap(std::string("puzz45/") + kSolution[i]);
    EXPECT_FALSE(rig.g().flag("puzzlesolved54"));
    EXPECT_FALSE(rig.locked());
    rig.tap(std::string("puzz45/") + kSolution.back());
    expectOpensOnceAndOffersTheCard(rig);
    EXPECT_EQ(rig.played("bankclick"), 0) << "the steps make no sound";
}

TEST(StepDialPanel, AButtonStepsOnlyItsDialsAndADialComesBackToOneAfterItsLastRestingFrame) {
    ViewsRig rig;
    rig.startAt("zoom45");
    rig.tap("puzz45/A8");
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(rig.frameOf(dial(k)), k >= 6 && k <= 10 ? 2 : 1) << dial(k);

    // n1 has five frames and rests on 1 to 4
    for (int i = 0; i < 3; ++i) rig.tap("puzz45/A7");
    EXPECT_EQ(rig.frameOf(dial(1)), 4);
    rig.tap("puzz45/A7");
    EXPECT_EQ(rig.frameOf(dial(1)), 1);
    EXPECT_EQ(rig.frameOf(dial(6)), 2) << "n6 had one step more from A8";
}

TEST(StepDialPanel, TheSkipBeforeAnyPressOpensThePanelAsTheAnswerDoes) {
    ViewsRig rig;
    rig.startAt("zoom45");
    rig.tap("puzz45/skip_btn");
    ASSERT_EQ(rig.shell->calls.size(), 1u);
    EXPECT_EQ(rig.shell->calls[0], "skipcallfunction puzzlesolved54");
    expectOpensOnceAndOffersTheCard(rig);
}

TEST(StepDialPanel, DialsStartFromTheirFirstFrameAtEveryEntry) {
    ViewsRig rig;
    rig.startAt("zoom45");
    rig.tap("puzz45/A9");
    rig.go("main4");
    rig.go("zoom45");
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(rig.frameOf(dial(k)), 1);
    rig.tap("puzz45/A9");
    EXPECT_EQ(rig.frameOf(dial(1)), 2) << "the buttons are armed again";
}

}  // namespace
}  // namespace wm::levels::level02::test
