// A multi-step clip restores itself from its step flags through its stage callbacks.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/level_rig/kit_rig.h"

namespace wm::test {
namespace {

// "zoom14"'s drain as level 1 binds it: each stage waits, or goes on when its step is done.
void bindDrain(kit::GameMc& g) {
    rt::ClipPtr drain = g.child("fmain2_drain");
    drain->stop();
    // Weakly, as the level does: the clip keeps this script, so a strong hold would be a cycle.
    std::weak_ptr<rt::Clip> weak = drain;
    g.bindStages(drain, [&g, weak](const std::string& stage) {
        rt::ClipPtr drain = weak.lock();
        if (!drain) return;
        drain->stop();
        g.enabletrue();
        const char* done = stage == "a" ? "i16_Hit" : stage == "b" ? "i6_Hit" : stage == "c" ? "i5_Hit" : nullptr;
        if (done && g.flag(done)) {
            const char* next = stage == "a" ? "b" : stage == "b" ? "c" : "d";
            drain->gotoAndStop(next);
        }
    });
}

TEST(StatefulClip, AClipWithItsFirstTwoStepsDoneShowsItsThirdStageAtOnce) {
    KitRig rig;
    rig.open();
    rig.spy->onScene = [](kit::GameMc& g, const std::string& label) {
        if (label == "zoom14") bindDrain(g);
    };
    rig.newGame();
    rig.game->setFlag("i16_Hit");
    rig.game->setFlag("i6_Hit");
    rig.tap("zoom14");
    EXPECT_EQ(rig.at("fmain2_drain")->currentLabel(), "c");
}

TEST(StatefulClip, AStepPlaysTheTransitionIntoTheNextStage) {
    KitRig rig;
    rig.open();
    rig.spy->onScene = [](kit::GameMc& g, const std::string& label) {
        if (label == "zoom14") bindDrain(g);
    };
    rig.newGame();
    rig.tap("zoom14");
    rt::ClipPtr drain = rig.at("fmain2_drain");
    ASSERT_EQ(drain->currentLabel(), "a");
    rig.game->enablefalse();
    rig.game->playFromStage(drain, "a");
    EXPECT_EQ(drain->currentLabel(), "a1");
    rig.run(200);
    EXPECT_EQ(drain->currentLabel(), "b");
    EXPECT_FALSE(rig.game->inputLocked());  // the stage callback gave input back
}

TEST(StatefulClip, ARewardIsOfferedUntilTakenThenHidden) {
    KitRig rig;
    rig.open();
    rig.newGame();
    rig.game->offerReward(rig.at("pickA"), 17, "holebox_taken1");
    EXPECT_TRUE(rig.at("pickA")->visible());
    rig.tap("pickA");
    rig.run(2000);
    EXPECT_TRUE(rig.game->flag("holebox_taken1"));
    rig.clip->gotoAndStop("main2");
    rig.clip->gotoAndStop("main1");
    rig.game->offerReward(rig.at("pickA"), 17, "holebox_taken1");
    EXPECT_FALSE(rig.at("pickA")->visible());
}

}  // namespace
}  // namespace wm::test
