// The item close-ups: clues seen on opening, containers that give an item and leave the bar once
// emptied, the pamphlet, the cassette player, the toy machine and the weighing scale.
#include <gtest/gtest.h>

#include "levels/level03/close_ups/close_ups_needs.h"
#include "levels/level03/common/need_parts.h"
#include "tests/levels/level03/rig/shop_rig.h"

namespace wm::levels::level03::test {
namespace {

// the view the close-ups are opened from
constexpr kit::SceneNeeds kFrom[] = {{"zoom20", need_parts::kBack}, {"zoom27", need_parts::kBack}};
// kFrom goes in as the extra scenes, so the generated package also holds the two views that the
// tests start from and close back to.
const Group kCloseUps{closeUpSceneNeeds(), closeUpSounds(), kFrom};

TEST(CloseUps, ClueCloseUpsRecordTheirClueOnOpeningAndKeepTheResumePoint) {
    struct Case {
        int item;
        const char* label;
        const char* clue;
    };
    // Each row gets a rig of its own, so a clue flag set by one item can't carry over and make the
    // next row pass.
    for (const Case& c : {Case{46, "iner3", "clue_saw7"}, Case{19, "iner5", "clue_saw8"}, Case{47, "iner6", "clue_saw9"},
                          Case{41, "iner7", "clue_saw10"}}) {
        SCOPED_TRACE(c.label);
        ShopRig r(kCloseUps);
        r.startAt("zoom27", {}, {c.item});
        r.open(c.item);
        EXPECT_EQ(r.label(), c.label);
        EXPECT_TRUE(r.flag(c.clue));
        // The label on show and currentlabel part ways here: the first is the close-up's, the
        // second stays on the view, which is where closeBtn leads back to.
        EXPECT_EQ(r.g().currentlabel, "zoom27");
        r.tap("closeBtn");
        EXPECT_EQ(r.label(), "zoom27");
        EXPECT_TRUE(r.shows(c.item));
    }
}

TEST(CloseUps, AContainerLeavesTheBarOnlyOnceItsContentWasTaken) {
    ShopRig r(kCloseUps);
    r.startAt("zoom27", {}, {15});
    r.open(15);
    // The first tap only opens the box. Its flag is set at once, while run(500) gives the opening
    // time to play before the close-up is closed.
    r.tap("iner11mc");
    EXPECT_TRUE(r.flag("box1_clicked"));
    r.run(500);
    r.tap("closeBtn");
    EXPECT_TRUE(r.inBar(15)) << "the bill book still lies in it";
    // The box isn't tapped a second time. obj1 can be taken straight after reopening, so the
    // close-up has to come back in its opened state.
    r.open(15);
    r.take("iner11mc/obj1");
    r.tap("closeBtn");
    EXPECT_FALSE(r.inBar(15));
    EXPECT_TRUE(r.inBar(45));
}

TEST(CloseUps, ThePamphletTellsItsClueOnItsLastPageOnceZoom27WasSeen) {
    for (const char* from : {"zoom20", "zoom27"}) {  // zoom27 records that it was seen
        SCOPED_TRACE(from);
        ShopRig r(kCloseUps);
        r.startAt(from, {}, {17});
        r.open(17);
        // Five taps lead from "s1" to "s6". The run after each one lets the page come to rest
        // before the next tap.
        for (int i = 0; i < 5; ++i) {
            r.tap("iner4mc/oc");
            r.run(300);
        }
        EXPECT_EQ(r.at("iner4mc")->currentLabel(), "s6");
        EXPECT_TRUE(r.flag("paper6_clicked"));
        // The last page sets paper6_clicked from either view, but paper5_clicked only for the
        // start at zoom27. Starting at zoom20 shows that reaching the page is not enough.
        EXPECT_EQ(r.flag("paper5_clicked"), std::string(from) == "zoom27");
        r.tap("iner4mc/oc");
        r.run(300);
        EXPECT_EQ(r.at("iner4mc")->currentLabel(), "s1") << "and round again";
    }
}

TEST(CloseUps, TheCassettePlayerTakesTheTapeOnlyOnceOpened) {
    ShopRig r(kCloseUps);
    r.startAt("zoom27", {}, {13, 5});
    r.open(13);
    // A drop on the closed player is refused and must leave the tape in the bar, since the same
    // item is dropped again below.
    r.dropItem(5, "iner10mc");
    EXPECT_FALSE(r.flag("i5_hit"));
    r.tap("iner10mc/oc");
    EXPECT_TRUE(r.flag("paper1_clicked"));
    r.dropItem(5, "iner10mc");
    EXPECT_TRUE(r.flag("i5_hit"));
    EXPECT_FALSE(r.inBar(5));
    // The drop sets its flag and empties the slot at once; the clip needs the run to reach "s3",
    // and input has to be free again by then.
    r.run(500);
    EXPECT_EQ(r.at("iner10mc")->currentLabel(), "s3");
    EXPECT_FALSE(r.locked());
}

TEST(CloseUps, TheToyMachinesButtonReplaysAtEveryPress) {
    ShopRig r(kCloseUps);
    r.startAt("zoom27", {}, {38});
    r.open(38);
    // The second press comes when button_clicked is already set, so the flag must not stop the
    // replay. Input is locked while the clip plays, and the clip ends on frame 1, ready for
    // another press.
    for (int i = 0; i < 2; ++i) {
        r.tap("iner14mc/oc");
        EXPECT_TRUE(r.locked());
        r.run(500);
        EXPECT_FALSE(r.locked());
        EXPECT_EQ(r.frameOf("iner14mc"), 1);
    }
    EXPECT_TRUE(r.flag("button_clicked"));
}

TEST(CloseUps, TheScaleTakesTheBiscuitsInAnyOrderAndGivesTheCard) {
    ShopRig r(kCloseUps);
    r.startAt("zoom27", {}, {49, 30, 27, 31, 28, 29});
    r.open(49);
    r.dropItem(30, "closeBtn");
    EXPECT_FALSE(r.flag("i27_hit")) << "beside the pan";
    // The label follows how many biscuits were laid, not which ones: 30, 27 and 31 lead to "s4",
    // and that must survive closing and reopening before the last two go in.
    for (int p : {30, 27, 31}) {
        r.dropItem(p, "m4zoom45/A");
        r.run(500);
    }
    EXPECT_EQ(r.at("m4zoom45")->currentLabel(), "s4");
    r.tap("closeBtn");
    r.open(49);
    EXPECT_EQ(r.at("m4zoom45")->currentLabel(), "s4") << "three laid";
    for (int p : {29, 28}) {
        r.dropItem(p, "m4zoom45/A");
        r.run(500);
    }
    r.take("m4zoom45/obj1");
    EXPECT_TRUE(r.inBar(32));
    r.tap("closeBtn");
    EXPECT_FALSE(r.inBar(49));
}

}  // namespace
}  // namespace wm::levels::level03::test
