// The room views on the rooms' own package: doors and cabinets set from their flags, the text
// boxes, the room copies, the way on from "main5" and the escape by rope.
#include <gtest/gtest.h>

#include "levels/level03/rooms/rooms_needs.h"
#include "levels/level03/views/a/views_a_needs.h"
#include "levels/level03/views/b/views_b_needs.h"
#include "tests/levels/level03/rig/shop_rig.h"

namespace wm::levels::level03::test {
namespace {

const Group kRooms{roomSceneNeeds(), {}};

TEST(Rooms, TheDoorOfMain1ShowsHowFarItsTwoItemsHaveGone) {
    {
        ShopRig r(kRooms);
        r.startAt("main1", {"i1_hit", "pop1_over"});
        EXPECT_EQ(r.at("m1zoom4")->currentLabel(), "s2");
        EXPECT_EQ(r.at("m1zoom4/main2"), nullptr);
    }
    ShopRig r(kRooms);
    r.startAt("main1", {"i2_hit", "pop1_over"});  // whatever i1_hit says
    EXPECT_EQ(r.at("m1zoom4")->currentLabel(), "s3");
    r.tap("m1zoom4/main2");
    EXPECT_EQ(r.label(), "main2");
}

TEST(Rooms, ATextBoxShowsOnEveryEntryUntilClosedOnce) {
    ShopRig r(kRooms);
    r.startAt("main1");
    EXPECT_EQ(r.frameOf("pop1"), 2);
    r.go("main2");
    r.go("main1");
    EXPECT_EQ(r.frameOf("pop1"), 2);
    r.tap("pop1/btn");
    EXPECT_EQ(r.frameOf("pop1"), 3);
    EXPECT_TRUE(r.flag("pop1_over"));
    r.go("main2");
    r.go("main1");
    EXPECT_EQ(r.frameOf("pop1"), 3);
}

TEST(Rooms, ACabinetOpensOnItsFirstClickSilentlyAndStaysOpen) {
    static const Group withViews{roomSceneNeeds(), {}, viewSceneNeeds2()};
    ShopRig r(withViews);
    r.startAt("main4", {"pop2_over", "chain1_taken"});
    const size_t sounds = r.playedSounds().size();
    EXPECT_FALSE(r.at("m4door9/m4zoom32")->visible()) << "its chain was taken";
    EXPECT_TRUE(r.at("m4door1/m4zoom40")->visible());
    r.tap("m4door1");
    EXPECT_TRUE(r.flag("door1_clicked"));
    EXPECT_FALSE(r.locked()) << "no input lock";
    EXPECT_EQ(r.playedSounds().size(), sounds);
    r.run(500);
    r.tap("m4door1/zoom40");
    EXPECT_EQ(r.label(), "zoom40");
    r.go("main4");
    EXPECT_EQ(r.frameOf("m4door1"), r.at("m4door1")->totalFrames());
}

TEST(Rooms, TheExitDoorOpensOnceTheCardWasUsedAndPlaysAgainIfLeftUnfinished) {
    ShopRig r(kRooms);
    r.startAt("main4", {"pop2_over", "i32_hit"});
    EXPECT_FALSE(r.flag("door_open"));
    r.go("main5");  // left before its last frame
    r.go("main4");
    r.run(500);
    EXPECT_TRUE(r.flag("door_open"));
    r.tap("m4door11/main5");
    EXPECT_EQ(r.label(), "main5");
}

TEST(Rooms, Main3AndMain5OfferWhatTheirSolvedPuzzlesHold) {
    ShopRig r(kRooms);
    r.startAt("main3", {"puz20_Corrected"});
    r.take("m3zoom16/obj1");
    EXPECT_TRUE(r.inBar(12));
    r.go("main5");
    EXPECT_TRUE(r.at("m5zoom56/zoom56")) << "unsolved, the rings are a way in";
    r.g().setFlag("puz19_Corrected");
    r.g().setFlag("puz21_Corrected");
    r.go("main4");
    r.go("main5");
    r.take("m5zoom50/obj1");
    r.take("m5zoom56/obj1");
    EXPECT_TRUE(r.inBar(35));
    EXPECT_TRUE(r.inBar(41));
}

TEST(Rooms, Main5LeadsOnOnceTheLastLockAndItsFoldersAreDone) {
    ShopRig r(kRooms);
    r.continueAt("main5", {"puz17_Corrected", "folder_clicked", "folder2_clicked", "folder3_clicked"});
    EXPECT_EQ(r.label(), "main6");
}

TEST(Rooms, TheRopeEndsTheLevel) {
    ShopRig r(kRooms);
    r.continueAt("main7");
    EXPECT_TRUE(r.locked());
    r.run(1000);
    EXPECT_EQ(r.label(), "cong");
    EXPECT_TRUE(r.shell->promo_finishload());
    EXPECT_FALSE(r.locked());
}

// A room copy of a lock arms only what its room has: the close view's confirm button, fetched on
// an earlier visit, is not in the room, so the copy checks its dials at every click.
TEST(Rooms, ARoomCopyOfALockChecksItsDialsWithoutTheViewsButton) {
    static const Group withViews{roomSceneNeeds(), {}, viewSceneNeeds1()};
    ShopRig r(withViews);
    r.startAt("zoom2", {"clue_saw1", "pop1_over"});
    r.go("main1");
    const int answer[] = {0, 7, 3, 8, 4};
    r.enter("m1zoom2", answer);
    EXPECT_TRUE(r.flag("puz1_Corrected"));
    r.run(1000);
    r.take("m1zoom2/obj1");
    EXPECT_TRUE(r.inBar(1));
}

}  // namespace
}  // namespace wm::levels::level03::test
