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

// Home takes the level clip off the screen: what that showing armed comes off at once (the stage
// listeners of the bar, late steps, a fly-in's completion, which undoes its start), and the object's
// end takes off what a later showing armed.
TEST(LateSteps, LeavingTheScreenAndTheObjectsEndTakeOffWhatWasArmed) {
    KitRig rig;
    rig.open();
    rig.newGame();
    const void* owner = static_cast<const kit::GameMc*>(rig.game);
    const rt::ClipPtr root = rig.stage.root();
    auto listens = [&] {
        return root->hasEventListener(rt::EventType::MouseUp, owner, "upFun") ||
               root->hasEventListener(rt::EventType::PointerLeave, owner, "upFun1");
    };
    ASSERT_TRUE(listens());
    int ran = 0, dropped = 0;
    rig.game->later(500, [&] { ++ran; }, kit::StepScope::Game);
    auto done = rig.game->inThisScene([&] { ++ran; }, [&] { ++dropped; });
    rig.game->object_takenfun(rig.at("pickA"), 16, "rod_taken1");
    rig.tap("pickA");
    rig.run(400);  // the item in flight
    ASSERT_TRUE(rig.locked());

    rig.game->Homeclickfun();
    EXPECT_FALSE(listens());
    EXPECT_EQ(dropped, 1) << "the completion not yet run undoes its start now";
    EXPECT_FALSE(rig.game->_tween->parent()) << "the fly-in is undone";
    EXPECT_FALSE(rig.locked());
    done();  // its tween ends late
    rig.run(2000);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(dropped, 1);
    EXPECT_FALSE(rig.game->flag("rod_taken1"));

    // shown again and played: armed again, then the object goes
    rig.reopen();
    rig.newGame();
    ASSERT_TRUE(listens());
    rig.game->later(500, [&] { ++ran; });
    rig.owned.reset();
    rig.game = nullptr;
    EXPECT_FALSE(listens());
    // nothing on the level's clips listens any more: every listener there held the object
    std::vector<rt::ClipPtr> all{rig.clip};
    for (size_t i = 0; i < all.size(); ++i) {
        for (int t = 0; t <= static_cast<int>(rt::EventType::Removed); ++t)
            EXPECT_FALSE(all[i]->hasListeners(static_cast<rt::EventType>(t))) << all[i]->name() << " " << t;
        for (const rt::ClipPtr& c : all[i]->children()) all.push_back(c);
    }
    rig.clip->gotoAndStop("main2");  // no handler of the object runs
    EXPECT_EQ(rig.loop.timers().count(), 0) << "nothing of the level's is left on the clock";
    rig.run(600);
    EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace wm::test
