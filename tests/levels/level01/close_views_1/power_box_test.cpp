// "zoom5": the key opens the power box, its two dials open the lock behind, and the text box that
// follows stays until it is closed.
#include <gtest/gtest.h>

#include "tests/levels/level01/close_views_1/views_rig.h"

namespace wm::levels::level01::test {
namespace {

TEST(PowerBox, TheKeyOpensTheBoxAndTheDialsOpenTheLockAtTheClickThatCompletesThem) {
    ViewsRig rig;
    rig.startAt("zoom5", {}, {24});
    EXPECT_FALSE(rig.at("firsttextbox")->visible());
    rig.drop(1, "fmain1_power/f");
    EXPECT_TRUE(rig.g().flag("i24_Hit"));
    EXPECT_TRUE(rig.g().inputLocked());
    EXPECT_FALSE(rig.inBar(24));
    rig.run(1100);
    EXPECT_EQ(rig.played("Level1_cupboard_door"), 1);
    ASSERT_EQ(rig.at("fmain1_power")->currentFrame(), rig.at("fmain1_power")->totalFrames());
    EXPECT_FALSE(rig.g().inputLocked());

    rig.turnTo("fmain1_power/Pwr/N1", 2);
    EXPECT_FALSE(rig.g().flag("num21_Corrected"));
    rig.turnTo("fmain1_power/Pwr/N2", 2);  // no confirm button: this click opens it
    EXPECT_TRUE(rig.g().flag("num21_Corrected"));
    EXPECT_TRUE(rig.at("firsttextbox")->visible());
    EXPECT_TRUE(rig.g().inputLocked());
    rig.run(1000);
    EXPECT_FALSE(rig.g().inputLocked());

    rig.tap("firsttextbox/clsbn");
    EXPECT_FALSE(rig.at("firsttextbox")->visible());
    EXPECT_TRUE(rig.g().flag("firsttextbox_vis1"));
}

TEST(PowerBox, TheTextBoxShowsOnEveryEntryUntilClosedAndTheBoxRestoresOpen) {
    ViewsRig rig;
    rig.startAt("zoom5", {"i24_Hit", "num21_Corrected"});
    rt::ClipPtr pwr = rig.at("fmain1_power/Pwr");
    ASSERT_TRUE(pwr);
    EXPECT_EQ(pwr->currentFrame(), pwr->totalFrames());
    EXPECT_TRUE(rig.at("firsttextbox")->visible());
    rig.go("main1");
    rig.go("zoom5");
    EXPECT_TRUE(rig.at("firsttextbox")->visible());
    rig.tap("firsttextbox/clsbn");
    rig.go("main1");
    rig.go("zoom5");
    EXPECT_FALSE(rig.at("firsttextbox")->visible());
}

}  // namespace
}  // namespace wm::levels::level01::test
