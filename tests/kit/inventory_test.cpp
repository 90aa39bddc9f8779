// Pick-ups and the fly-in on the clip.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/level_rig/kit_rig.h"

namespace wm::test {
namespace {

namespace amf = rt::amf;

// Follows one pick-up through its stages by run time. The tap itself hides the clip and takes the
// lock; the flag is still unset at 800, set by 1700 while the lock holds, and the lock is free by
// 1950.
TEST(Pickup, TheFlyInHoldsTheInputLockFromTheTapUntilTheSlotHasGrown) {
    KitRig rig;
    rig.open();
    rig.newGame();
    rig.game->object_takenfun(rig.at("pickA"), 16, "rod_taken1");
    rig.tap("pickA");
    EXPECT_TRUE(rig.game->inputLocked());
    EXPECT_FALSE(rig.at("pickA")->visible());
    EXPECT_EQ(rig.playedSounds().back(), "itemcollect");

    rig.run(800);
    rig.tap("main2");  // nothing goes through the lock
    EXPECT_EQ(rig.label(), "main1");
    EXPECT_FALSE(rig.game->flag("rod_taken1"));  // set only on landing

    rig.run(900);
    EXPECT_TRUE(rig.game->flag("rod_taken1"));
    EXPECT_TRUE(rig.game->inputLocked());  // the slot is still growing
    rig.run(250);
    EXPECT_FALSE(rig.game->inputLocked());

    const auto& s = rig.game->bar().slot(1);
    EXPECT_TRUE(s.placed && s.visible);
    EXPECT_EQ(rig.game->slotClip(1)->currentFrame(), 16);
    // A filled slot is saved as four values: placed, visible, picture and name. The size is
    // asserted before indices 2 and 3 are read.
    const amf::Value inven1 = rig.game->sharedobj().get("inven1");
    ASSERT_EQ(inven1.size(), 4u);
    EXPECT_EQ(inven1.at(2).numberOr(0), 16);
    EXPECT_EQ(inven1.at(3).stringOr(""), "i16");
    EXPECT_TRUE(rig.game->sharedobj().get("rod_taken1").boolOr(false));
    // _tween still points to the flying clip after landing, but the clip must have left its
    // parent.
    EXPECT_FALSE(rig.game->_tween->parent());
}

TEST(Pickup, InAViewWithTwoPickUpsTheClickedOneIsGiven) {
    KitRig rig;
    rig.open();
    rig.newGame();
    rig.game->object_takenfun(rig.at("pickA"), 16, "rod_taken1");
    // Arming pickB second matters: if the handler used whatever was armed last, tapping pickA
    // would give item 6 and set light_taken1.
    rig.game->object_takenfun(rig.at("pickB"), 6, "light_taken1");  // armed last
    rig.tap("pickA");
    rig.run(2000);
    EXPECT_TRUE(rig.game->flag("rod_taken1"));
    EXPECT_FALSE(rig.game->flag("light_taken1"));
    EXPECT_EQ(rig.game->bar().slot(1).frame, 16);
    EXPECT_TRUE(rig.at("pickB")->visible());

    rig.tap("pickB");
    rig.run(2000);
    EXPECT_EQ(rig.game->bar().slot(2).frame, 6);
    rig.tap("pickA");  // hidden and disarmed: nothing twice
    rig.run(2000);
    EXPECT_FALSE(rig.game->bar().slot(3).placed);
}

TEST(Pickup, AFullBarRefusesAndTheItemStaysInTheScene) {
    KitRig rig;
    rig.open();
    rig.newGame();
    // Gives 34 different pictures, leaving out 23: slot 22 holds 22, slot 23 holds 24 and slot 34
    // holds 35. Picture 3 therefore sits in one slot only, and 46 is not in the bar yet.
    for (int k = 1; k <= 34; ++k) rig.game->bar().slot(k) = {true, true, k < 23 ? k : k + 1, "i"};
    rig.game->object_takenfun(rig.at("pickA"), 46, "goldcoine_taken1");
    rig.tap("pickA");
    EXPECT_FALSE(rig.game->inputLocked());
    EXPECT_TRUE(rig.at("pickA")->visible());
    rig.run(2000);
    EXPECT_FALSE(rig.game->flag("goldcoine_taken1"));

    // Taking picture 3 out packs the later items down by one, which frees slot 34, and that is
    // where item 46 lands.
    rig.game->visiblefalse(3);  // room again: the same clip still gives its item
    rig.tap("pickA");
    rig.run(2000);
    EXPECT_TRUE(rig.game->flag("goldcoine_taken1"));
    EXPECT_EQ(rig.game->bar().slot(34).frame, 46);
}

TEST(Pickup, TheFlyInAimsAtTheSlotWhereItLandsWhateverTheScroll) {
    KitRig rig;
    rig.open();
    rig.newGame();
    for (int k = 1; k <= 4; ++k) rig.game->bar().slot(k) = {true, true, k, "i" + std::to_string(k)};
    rt::ClipPtr container = rig.at("mcContent/mcContainer");
    // The container's position and nums are set by hand to the same offset, so that the two agree
    // as the fly-in picks its target.
    container->setY(-40);  // the bar scrolled
    rig.game->nums = -40;
    rig.game->object_takenfun(rig.at("pickA"), 16, "rod_taken1");
    rig.tap("pickA");
    // Must stop before the landing, while the clip is still in flight; the tolerance of 3 below
    // covers the distance left.
    rig.run(1560);  // the second leg has almost arrived
    rt::ClipPtr tw = rig.game->_tween;
    ASSERT_TRUE(tw);
    // The slot's origin goes through stage coordinates into those of the level clip, so the
    // container's -40 shift is counted. Slots 1 to 4 are taken, which makes slot 5 the target.
    const rt::Point slot5 = rig.clip->globalToLocal(rig.game->slotClip(5)->localToGlobal({0, 0}));
    EXPECT_NEAR(tw->x(), slot5.x, 3);
    EXPECT_NEAR(tw->y(), slot5.y, 3);
    rig.run(500);
    EXPECT_EQ(rig.game->bar().slot(5).frame, 16);
}

}  // namespace
}  // namespace wm::test
