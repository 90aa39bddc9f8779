// Steps that come late: delays and tween completions armed in one scene, run after it was left.
#include <gtest/gtest.h>

#include "tests/support/level_rig/kit_rig.h"

namespace wm::test {
namespace {

TEST(LateSteps, ASceneStepDoesNothingOnceThePlayerHasLeftTheScene) {
    KitRig rig;
    rig.open();
    rig.newGame();
    rig.tap("zoom14");
    int ran = 0;
    auto step = [&] {
        ++ran;
        rig.game->enablefalse();
        rig.at("fmain2_drain")->gotoAndPlay("a1");
    };
    rig.game->later(1000, step);
    rig.clip->gotoAndStop("main1");
    rig.run(1200);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(rig.game->inputLocked());

    // one that stays in its scene runs
    rig.tap("zoom14");
    rig.game->later(1000, step);
    rig.run(1200);
    EXPECT_EQ(ran, 1);
}

TEST(LateSteps, ReenteringTheSameSceneStillDropsTheOldStep) {
    KitRig rig;
    rig.open();
    rig.newGame();
    int ran = 0;
    rig.game->later(500, [&] { ++ran; });
    rig.clip->gotoAndStop("main2");
    rig.clip->gotoAndStop("main1");
    rig.run(600);
    EXPECT_EQ(ran, 0);
}

TEST(LateSteps, AStepThatMovesBetweenScenesRunsUntilTheGameEnds) {
    KitRig rig;
    rig.open();
    rig.newGame();
    rig.game->later(500, [&] { rig.clip->gotoAndStop("main2"); }, kit::StepScope::Game);
    rig.clip->gotoAndStop("zoom14");
    rig.run(600);
    EXPECT_EQ(rig.label(), "main2");

    rig.game->later(500, [&] { rig.clip->gotoAndStop("zoom14"); }, kit::StepScope::Game);
    rig.clip->gotoAndStop("cong");
    rig.run(600);
    EXPECT_EQ(rig.label(), "cong");
}

TEST(LateSteps, AFlyInOverTakenByAMoveGivesNothingAndLiftsItsLock) {
    KitRig rig;
    rig.open();
    rig.newGame();
    rig.game->object_takenfun(rig.at("pickA"), 16, "rod_taken1");
    rig.tap("pickA");
    rig.run(400);
    rig.clip->gotoAndStop("main2");  // a timed move of the scene code
    rig.run(2000);
    EXPECT_FALSE(rig.game->flag("rod_taken1"));
    EXPECT_FALSE(rig.game->bar().slot(1).placed);
    EXPECT_FALSE(rig.game->inputLocked());
    EXPECT_FALSE(rig.game->_tween->parent());
    // back in the room the item is there to be taken
    rig.clip->gotoAndStop("main1");
    rig.game->object_takenfun(rig.at("pickA"), 16, "rod_taken1");
    rig.tap("pickA");
    rig.run(2000);
    EXPECT_TRUE(rig.game->flag("rod_taken1"));
}

TEST(LateSteps, APlayAgainDuringASocketsDelayLeavesTheNewGameAlone) {
    KitRig rig;
    rig.open();
    rig.newGame();
    rig.clip->gotoAndStop("zoom58");
    rig.game->later(1000, [&] { rig.game->enablefalse(); });
    rig.clip->gotoAndStop("cong");
    rig.tap("playagnbtn");
    rig.run(1200);
    EXPECT_EQ(rig.label(), "start");
    EXPECT_FALSE(rig.game->inputLocked());
}

}  // namespace
}  // namespace wm::test
