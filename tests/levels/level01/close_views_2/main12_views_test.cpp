// The close views of "main12": the handle that raises the pillar, and the text boxes.
#include <gtest/gtest.h>

#include "tests/levels/level01/close_views_2/views_rig.h"

namespace wm::test {
namespace {

TEST(Main12Views, TheLeverAndAClickTurnTheHandleWhichRaisesThePillarForThePlier) {
    ViewsRig rig(savedGame("zoom60", {30, 3}));
    rig.drop(1, "fmain12_handle/f");
    EXPECT_TRUE(rig.game->flag("i30_Hit"));
    EXPECT_TRUE(rig.locked());
    rig.run(500);
    EXPECT_EQ(rig.at("fmain12_handle")->currentLabel(), "b");
    EXPECT_FALSE(rig.locked());

    rig.tap("fmain12_handle/mk");
    EXPECT_TRUE(rig.game->flag("handle2_click"));
    rig.run(500);
    EXPECT_TRUE(rig.game->flag("handle2_click5"));
    ASSERT_EQ(rig.label(), "zoom61");  // the turned handle passes on to the pillar
    EXPECT_EQ(rig.g().backFrame, "main12");
    rig.run(500);  // the pillar rises
    EXPECT_EQ(rig.at("fmain12_hole")->currentLabel(), "b");
    EXPECT_FALSE(rig.at("fmain12_hole/waitmark")->visible());
    EXPECT_TRUE(rig.game->flag("piller_up"));
    EXPECT_FALSE(rig.locked());

    rig.drop(1, "fmain12_hole/f");
    EXPECT_TRUE(rig.game->flag("i3_Hit"));
    rig.run(500);
    rt::ClipPtr hole = rig.at("fmain12_hole");
    EXPECT_EQ(hole->currentFrame(), hole->totalFrames());
    EXPECT_FALSE(rig.at("fmain12_hole/cutt")->visible());
    EXPECT_EQ(rig.armedPickup(), rig.at("fmain12_hole/oc"));
    EXPECT_EQ(rig.game->pickups[0].Object_curfrm, 46);
    EXPECT_FALSE(rig.locked());

    // from now on "zoom60" leads straight to the pillar, shown as it was left
    rig.enter("main12");
    rig.enter("zoom60");
    EXPECT_EQ(rig.label(), "zoom61");
    hole = rig.at("fmain12_hole");
    EXPECT_EQ(hole->currentFrame(), hole->totalFrames());
}

TEST(Main12Views, BeforeTheHandleThePillarStaysDownAndTakesNoPlier) {
    ViewsRig rig(savedGame("zoom61", {3}));
    EXPECT_EQ(rig.at("fmain12_hole")->currentFrame(), 1);
    // its words say what it waits for
    ASSERT_TRUE(rig.at("fmain12_hole/waitmark"));
    EXPECT_TRUE(rig.at("fmain12_hole/waitmark")->visible());
    rig.drop(1, "fmain12_hole/f");
    EXPECT_FALSE(rig.game->flag("i3_Hit"));
    EXPECT_TRUE(rig.shown(3));
    EXPECT_FALSE(rig.game->flag("piller_up"));
}

// The room's copy of the handle shows it turned, but only its close view moves on.
TEST(Main12Views, TheRoomShowsTheTurnedHandleWithoutLeaving) {
    ViewsRig rig(savedGame("main12", {}, {"i30_Hit", "handle2_click", "handle2_click5"}));
    EXPECT_EQ(rig.label(), "main12");
    rt::ClipPtr handle = rig.at("fmain12_handle");
    EXPECT_EQ(handle->currentFrame(), handle->totalFrames());
}

TEST(Main12Views, TextBoxesShowOnEveryVisitUntilClosed) {
    for (const char* view : {"zoom63", "zoom66"}) {
        SCOPED_TRACE(view);
        ViewsRig rig;
        const std::string box = view == std::string("zoom63") ? "firsttextbox4" : "firsttextbox6";
        rig.enter(view);
        ASSERT_TRUE(rig.at(box));
        EXPECT_TRUE(rig.at(box)->visible());
        rig.tap(box + "/clsbn");
        EXPECT_FALSE(rig.at(box)->visible());
        rig.run(500);
        EXPECT_FALSE(rig.at(box)->visible());  // its loop does not bring it back
        rig.enter("main12");
        rig.enter(view);
        EXPECT_TRUE(rig.at(box)->visible());
    }
}

}  // namespace
}  // namespace wm::test
