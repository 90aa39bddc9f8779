// The final gate of "zoom64" and the escape: the ending scene is asked for, the save file is
// emptied at once, and half a second later the congratulation screen stands.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/levels/level01/rooms/scene_rig.h"

namespace wm::test {
namespace {

bool called(const SceneRig& rig, const std::string& call) {
    const auto& calls = rig.shell->calls;
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST(FinalGate, TheKeyOpensItAndTheEscapeLeadsToTheCongratulationScreen) {
    SceneRig rig;
    rig.continueAt("zoom64", {});
    rig.tap("fzoom64_key/oc");
    rig.run(2500);
    ASSERT_EQ(rig.shownSlotWith(47), 1);
    EXPECT_TRUE(rig.game->flag("finalkey_taken1"));

    rig.drop(1, "fzoom64_gate/f");
    EXPECT_TRUE(rig.game->flag("i47_Hit"));
    EXPECT_TRUE(rig.game->inputLocked());
    rig.run(200);  // the gate reaches its last frame: the escape step
    EXPECT_TRUE(called(rig, "promointrolistfun"));
    EXPECT_TRUE(rig.shell->promo_finishload());
    EXPECT_EQ(rig.readSave().size(), 0u);  // an empty object: the start screen offers no Continue
    EXPECT_EQ(rig.label(), "zoom64");
    EXPECT_TRUE(rig.game->inputLocked());
    rig.run(500);
    EXPECT_EQ(rig.label(), "cong");
    EXPECT_FALSE(rig.game->inputLocked());
}

TEST(FinalGate, AKeyUseSavedBeforeAPauseEscapesAtOnce) {
    SceneRig rig;
    rig.continueAt("zoom64", {"i47_Hit", "finalkey_taken1"});
    EXPECT_TRUE(called(rig, "promointrolistfun"));
    rig.run(600);
    EXPECT_EQ(rig.label(), "cong");
}

// Entering the gate's view used to take the hammer out of the bar whatever was left to open
// with it; a door of "main12" could then never be opened.
TEST(FinalGate, EnteringLeavesTheHammerInTheBarWhileAUseRemains) {
    SceneRig rig;
    rig.continueAt("zoom64", {"i31_Hit"}, {31});
    EXPECT_EQ(rig.shownSlotWith(31), 1);
}

}  // namespace
}  // namespace wm::test
