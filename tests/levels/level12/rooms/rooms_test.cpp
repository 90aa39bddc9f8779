// The room views with their copies of the close views' clips, on a package made from the rooms'
// own needs, failing on any warning the level logs.
#include <gtest/gtest.h>

#include "levels/level12/level12_needs.h"
#include "tests/levels/level12/rig/level12_rig.h"

namespace wm::levels::level12::test {
namespace {

constexpr int kFlyInMs = 2000;
// The whole level's package: the rooms' copies are drawn as copies of the close views' clips.
std::span<const kit::SceneNeeds> allScenes() { return level12Needs().scenes; }
std::span<const char* const> allSounds() { return level12Needs().sounds; }
const GroupNeeds kRooms{"level", allScenes, allSounds};

struct RoomsRig : Level12Rig {
    RoomsRig() : Level12Rig(kRooms) {}
    void noWarnings() const { EXPECT_TRUE(warnings.empty()) << warnings.front(); }
};

TEST(Main2Door, PassesAtOnceThroughTheStagesItsFlagsAllow) {
    RoomsRig rig;
    rig.startAt("main2", {"i11_Hit", "i12_Hit", "i36_Hit1", "i10_Hit", "key_taken2"});
    EXPECT_EQ(rig.stageOf("main2_door"), "c");
    EXPECT_EQ(rig.stageOf("main2_door/ventilator"), "c");
    EXPECT_FALSE(rig.at("main2_door/ventilator/oc")->visible());
    rig.noWarnings();
}

// The stool goes under the door at once: no transition, no input lock.
TEST(Main2Door, TheStoolTakesEffectAtOnce) {
    RoomsRig rig;
    rig.startAt("main2", {"i36_Hit1"}, {11});
    EXPECT_EQ(rig.stageOf("main2_door"), "a");
    rig.dropItem(11, "main2_door/f");
    EXPECT_TRUE(rig.g().flag("i11_Hit"));
    EXPECT_EQ(rig.stageOf("main2_door"), "b");
    EXPECT_EQ(rig.stageOf("main2_door/ventilator"), "b") << "hammered";
    EXPECT_FALSE(rig.locked());
    EXPECT_FALSE(rig.inBar(11));
    rig.noWarnings();
}

TEST(Rooms, TheHouseDoorTheGrillAndTheTakenPicturesOfMain1) {
    RoomsRig rig;
    rig.startAt("main1");
    EXPECT_EQ(rig.frameOf("House1/Door1"), 1);
    EXPECT_EQ(rig.frameOf("mn/fzoom8_grill"), 1);
    rig.go("main2");
    rig.g().setFlag("i3_Hit");
    rig.g().setFlag("i5_Hit");
    rig.g().setFlag("chis_taken1");
    rig.g().setFlag("hammerhead_taken1");
    rig.go("main1");
    EXPECT_EQ(rig.frameOf("House1/Door1"), 2);
    EXPECT_EQ(rig.frameOf("mn/fzoom8_grill"), rig.at("mn/fzoom8_grill")->totalFrames());
    EXPECT_FALSE(rig.at("mn/fzoom8_grill/oc")->visible());
    EXPECT_FALSE(rig.at("fzoom1_head/oc")->visible());
    EXPECT_TRUE(rig.at("fzoom2_wood/oc")->visible());
    rig.noWarnings();
}

TEST(Rooms, TheDrawerOfMain4ShowsNoLockUntilItsOwnViewOpensIt) {
    RoomsRig rig;
    rig.startAt("main4");
    EXPECT_EQ(rig.stageOf("fzoom26_draw1"), "a");
    EXPECT_EQ(rig.g().dialLock(), nullptr) << "no dial lock armed in the room";
    rig.go("main3");
    rig.g().setFlag("num3_Corrected");
    rig.go("main4");
    EXPECT_EQ(rig.stageOf("fzoom26_draw1"), "c");
    rig.noWarnings();
}

// Several copies offer an item or open on a click at once: each clip keeps what it was armed
// with, so a click takes or opens the clip clicked, not the one armed last.
TEST(Rooms, EachCopyKeepsItsOwnPickUpAndClickToOpen) {
    RoomsRig rig;
    rig.startAt("main2", {"num1_Corrected", "i7_Hit"});
    rig.tap("fzoom7_draw1/oc");
    rig.run(kFlyInMs);
    EXPECT_TRUE(rig.inBar(5));
    EXPECT_FALSE(rig.inBar(8));
    rig.tap("fzoom10_bowl/oc");
    rig.run(kFlyInMs);
    EXPECT_TRUE(rig.inBar(8));

    rig.go("main3");
    rig.g().setFlag("i6_Hit1");
    rig.go("main2");
    rig.go("main3");
    rig.tap("fzoom37_slidecup/f");
    EXPECT_TRUE(rig.g().flag("cbox_click1"));
    EXPECT_FALSE(rig.g().flag("ccupb_click1"));
    rig.run(500);
    rig.tap("fzoom25_cup/f");
    EXPECT_TRUE(rig.g().flag("ccupb_click1"));
    rig.noWarnings();
}

}  // namespace
}  // namespace wm::levels::level12::test
