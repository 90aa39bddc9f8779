// The doors, the third room's chain, the lift and the tile swap of "zoom1" to "zoom28".
#include <gtest/gtest.h>

#include "levels/level03/common/need_parts.h"
#include "levels/level03/tables/locks.h"
#include "levels/level03/views/a/views_a_needs.h"
#include "tests/levels/level03/rig/shop_rig.h"

namespace wm::levels::level03::test {
namespace {

// Drops items, taps clips and moves time on with run, then reads back flags, bar, frames and the
// current label. Each test builds its own rig, so nothing carries over from one to the next. The
// close-ups "iner17" and "iner3" are added to the views' own needs because opening item 46 leads
// to "iner3".
constexpr kit::SceneNeeds kCloseUp[] = {{"iner17", need_parts::kClose}, {"iner3", need_parts::kClose}};
const Group kViews{viewSceneNeeds1(), viewSounds1(), kCloseUp};

TEST(Views1, TheDoorOfZoom4TakesTheChiselThenTheStoneAndLeadsBack) {
    ShopRig r(kViews);
    r.startAt("zoom4", {}, {1, 2});
    r.dropItem(2, "m1zoom4");
    EXPECT_FALSE(r.flag("i2_hit")) << "the stone before the chisel goes back";
    EXPECT_TRUE(r.shows(2));
    r.dropItem(1, "m1zoom4");
    EXPECT_TRUE(r.flag("i1_hit"));
    r.run(500);
    // The chisel brings the door to label s2, and the stone that was refused above is accepted
    // there.
    EXPECT_EQ(r.at("m1zoom4")->currentLabel(), "s2");
    r.dropItem(2, "m1zoom4");
    r.run(500);
    EXPECT_EQ(r.label(), "main1");
    EXPECT_FALSE(r.inBar(1));
    EXPECT_FALSE(r.inBar(2));
    r.go("zoom4");
    EXPECT_EQ(r.label(), "main1") << "an open door sends the player back at once";
}

TEST(Views1, TheScissorStaysInTheBarUntilItsSecondUse) {
    ShopRig r(kViews);
    r.startAt("zoom12", {}, {7});
    r.dropItem(7, "m3zoom12");
    // inBar tells whether the player still owns the item and shows whether it can be seen, so the
    // two differ while the clip plays.
    EXPECT_TRUE(r.inBar(7));
    EXPECT_FALSE(r.shows(7)) << "hidden while the clip plays";
    r.run(500);
    EXPECT_TRUE(r.shows(7));
    r.take("m3zoom12/obj1");
    EXPECT_TRUE(r.inBar(8));
    // The flag is set by hand in place of the second use; the next visit to "zoom12" then finds
    // the scissor gone.
    r.g().setFlag("sccissor_hit");
    r.go("main3");
    r.go("zoom12");
    EXPECT_FALSE(r.inBar(7));
}

TEST(Views1, TheLiftShowsItsMessageOnceUntilClosedAndRidesOnceTheCodeIsIn) {
    ShopRig r(kViews);
    r.startAt("zoom19", {"i14_hit"});
    r.tap("m3zoom19/oc");
    EXPECT_TRUE(r.flag("zm19panel_clicked"));
    EXPECT_EQ(r.frameOf("zm19panel"), 2);
    r.tap("zm19panel/btn");
    EXPECT_FALSE(r.flag("zm19panel_clicked"));
    // A key that was never written would not be a bool, so this tells a flag stored as false from
    // one merely absent.
    const rt::amf::Value key = r.g().sharedobj().get("zm19panel_clicked");
    ASSERT_TRUE(key.isBool()) << "written as false";
    EXPECT_FALSE(key.asBool());
    r.g().setFlag("puz18_Corrected");
    // The same button now takes the other branch: with puz18_Corrected set it starts the ride
    // instead of showing the panel.
    r.tap("m3zoom19/oc");
    EXPECT_TRUE(r.flag("liftbutton_clicked"));
    r.run(1000);
    EXPECT_EQ(r.label(), "main4");
}

TEST(Views1, TheTileSwapSwapsNeighboursOnlyAndIsSolvedOnlyOnceItsPaperWasRead) {
    ShopRig r(kViews);
    r.startAt("zoom16", {}, {11});
    EXPECT_FALSE(r.at("m3zoom16/skip_btn")->visible());
    const int n1 = r.frameOf("m3zoom16/N1"), n2 = r.frameOf("m3zoom16/N2"), n5 = r.frameOf("m3zoom16/N5");
    r.tap("m3zoom16/N1");
    r.tap("m3zoom16/N5");  // not a neighbour
    r.run(200);
    EXPECT_EQ(r.frameOf("m3zoom16/N1"), n1);
    EXPECT_EQ(r.frameOf("m3zoom16/N5"), n5);
    r.tap("m3zoom16/N1");
    r.tap("m3zoom16/N2");
    r.run(1200);
    EXPECT_EQ(r.frameOf("m3zoom16/N1"), n2);
    EXPECT_EQ(r.frameOf("m3zoom16/N2"), n1);
    // Four taps give four clicks, so the refused pair sounds just like the accepted one.
    EXPECT_EQ(r.played(kDialClick), 4);
}

// The solve leads back to "main3" 200 ms later; an item close-up opened meanwhile keeps the
// player where they went.
TEST(Views1, TheSolvedSwapsWayBackIsDroppedOnceACloseUpOpens) {
    ShopRig r(kViews);
    r.startAt("zoom16", {"cluepaper3_clicked"}, {11});
    r.tap("m3zoom16/skip_btn");
    EXPECT_TRUE(r.flag("puz20_Corrected"));
    EXPECT_FALSE(r.inBar(11));
    r.run(300);
    EXPECT_EQ(r.label(), "main3");

    ShopRig q(kViews);
    // Item 46 is carried only so that its close-up can be opened before the 200 ms are over; the
    // 300 ms run then passes the moment of the way back.
    q.startAt("zoom16", {"cluepaper3_clicked"}, {11, 46});
    q.tap("m3zoom16/skip_btn");
    q.open(46);
    EXPECT_EQ(q.label(), "iner3");
    q.run(300);
    EXPECT_EQ(q.label(), "iner3");
}

}  // namespace
}  // namespace wm::levels::level03::test
