// The cabinet, the click-to-open clips, the drop targets and the coin holder of "zoom1" to
// "zoom22": what each does when used, what a later visit shows, and where the level goes by itself.
#include <gtest/gtest.h>

#include "tests/levels/level02/views_a/views_rig.h"

namespace wm::levels::level02::test {
namespace {

TEST(CabinetView, TwoClicksOpenItAndLeadToTheClueOnce) {
    ViewsRig r;
    r.startAt("zoom1");
    EXPECT_EQ(r.g().backFrame, "main1");
    r.tap("puzz1");
    EXPECT_TRUE(r.g().flag("puzzlesolved1"));
    EXPECT_TRUE(r.locked());
    r.run(1000);
    EXPECT_EQ(r.at("puzz1")->currentLabel(), "a2");
    EXPECT_FALSE(r.locked());

    r.tap("puzz1/hit");
    EXPECT_TRUE(r.g().flag("puzzlesolved2"));
    EXPECT_EQ(r.played("bankclick"), 2);
    EXPECT_TRUE(r.locked()) << "locked from the click to the end of the second step";
    r.run(150);
    EXPECT_EQ(r.at("puzz1")->currentLabel(), "a2") << "the second step starts 200 ms after the click";
    r.run(1000);
    EXPECT_EQ(r.label(), "zoom2");
    EXPECT_TRUE(r.g().flag("puzzlesolved72"));
    EXPECT_FALSE(r.locked());

    r.go("zoom1");
    EXPECT_EQ(r.label(), "zoom1") << "later visits stay";
    EXPECT_EQ(r.at("puzz1")->currentLabel(), "a3");
}

TEST(CabinetView, AVisitRestoresTheStageItsFlagsGive) {
    ViewsRig r;
    r.startAt("zoom1", {"puzzlesolved1"});
    EXPECT_EQ(r.at("puzz1")->currentLabel(), "a2");
    EXPECT_TRUE(r.at("puzz1/hit")->buttonMode());

    ViewsRig cut;  // the second step was cut short before the clue was seen
    cut.continueAt("zoom1", {"puzzlesolved1", "puzzlesolved2"});
    EXPECT_EQ(cut.label(), "zoom2");
}

TEST(ClickOpenViews, AClickOpensThemOnceAndTheirItemStaysOnOffer) {
    struct Case {
        const char* view;
        const char* clicked;
        const char* clip;
        const char* flag;
        int item;
    };
    const Case cases[] = {
        {"zoom4", "puzz4", "puzz4", "puzzlesolved4", 0},
        {"zoom9", "puzz9", "puzz9", "puzzlesolved9", 5},
        {"zoom17", "puzz17", "puzz17", "puzzlesolved13", 0},
        {"zoom20", "puzz20/hit", "puzz20", "puzzlesolved15", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        ViewsRig r;
        r.startAt(c.view);
        r.tap(c.clicked);
        EXPECT_TRUE(r.g().flag(c.flag));
        EXPECT_TRUE(r.locked());
        r.run(1000);
        EXPECT_FALSE(r.locked());
        rt::ClipPtr clip = r.at(c.clip);
        EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
        if (!c.item) continue;

        ViewsRig later;  // opened, its item not taken
        later.startAt(c.view, {c.flag});
        EXPECT_EQ(later.frameOf(c.clip), clip->totalFrames());
        later.take(std::string(c.clip) + "/mc");
        EXPECT_TRUE(later.inBar(c.item));
    }
}

TEST(DropTargetViews, TheirItemOpensThemAndAVisitShowsThemOpen) {
    ViewsRig r;
    r.startAt("zoom12", {}, {7});
    r.drop(1, "puzz12");
    EXPECT_TRUE(r.g().flag("claverkey_hit"));
    EXPECT_FALSE(r.inBar(7));
    r.run(1000);
    EXPECT_FALSE(r.locked());
    r.take("puzz12/mc");
    EXPECT_TRUE(r.inBar(8));

    ViewsRig later;
    later.startAt("zoom15", {"wayclue_hit"});
    EXPECT_EQ(later.frameOf("puzz15"), later.at("puzz15")->totalFrames());
    EXPECT_EQ(later.label(), "zoom15");
}

TEST(DropTargetViews, TheKeyAtZoom8LeadsBackToTheDoorTheFirstTimeOnly) {
    ViewsRig r;
    r.startAt("zoom8", {}, {4});
    r.drop(1, "puzz8");
    EXPECT_TRUE(r.g().flag("kingkey_hit"));
    r.run(1000);
    EXPECT_EQ(r.label(), "main1");

    ViewsRig later;  // the door has been shown opening
    later.startAt("zoom8", {"kingkey_hit", "puzzlesolved73"});
    later.run(1000);
    EXPECT_EQ(later.label(), "zoom8");
}

// A visit to zoom21 after the door of "main2" began to open goes back there 500 ms later, but only
// from zoom21 itself: an item close-up opened meanwhile keeps the player where they are, and the
// item's slot shows again when it closes.
TEST(DropTargetViews, Zoom21GoesBackToMain2OnlyFromItself) {
    ViewsRig r;
    r.startAt("zoom21", {"asscesscard_hit1", "puzzlesolved74"}, {5});
    r.run(600);
    EXPECT_EQ(r.label(), "main2");

    ViewsRig closeUp;
    closeUp.startAt("zoom21", {"asscesscard_hit1", "puzzlesolved74"}, {5});
    closeUp.down("mcContent/mcContainer/i1");
    closeUp.up(closeUp.centre(closeUp.at("mcContent/mcContainer/i1")));
    ASSERT_EQ(closeUp.label(), "iner1");
    closeUp.run(1000);
    EXPECT_EQ(closeUp.label(), "iner1");
    closeUp.tap("closeBtn");
    EXPECT_EQ(closeUp.label(), "zoom21");
    EXPECT_TRUE(closeUp.g().bar().slot(1).visible);
    closeUp.run(600);
    EXPECT_EQ(closeUp.label(), "main2");
    EXPECT_TRUE(closeUp.g().bar().slot(1).visible);

    ViewsRig left;  // left by the back arrow before the 500 ms
    left.startAt("zoom21", {"asscesscard_hit1", "puzzlesolved74"});
    left.tap("downbtn");
    left.go("zoom1");
    left.run(1000);
    EXPECT_EQ(left.label(), "zoom1");
}

TEST(CoinHolderView, ThreeCoinsFillThePlacesInOrderAndOpenIt) {
    ViewsRig r;
    r.startAt("zoom7", {}, {3, 1, 2});
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        r.drop(1, "puzz7");  // the bar packs: the next coin is always in slot 1
        EXPECT_TRUE(r.g().flag("starcoin_hit" + std::to_string(k)));
        EXPECT_EQ(r.frameOf("puzz7/c" + std::to_string(k)), 2) << "the place plays its filling";
        r.run(200);
    }
    EXPECT_TRUE(r.g().flag("puzzlesolved7"));
    r.run(2000);
    EXPECT_FALSE(r.locked());
    EXPECT_EQ(r.frameOf("puzz7"), r.at("puzz7")->totalFrames());
    r.take("puzz7/mc");
    EXPECT_TRUE(r.inBar(4));

    ViewsRig later;  // two coins in: shown filled, the third place empty
    later.startAt("zoom7", {"starcoin_hit1", "starcoin_hit2"});
    EXPECT_EQ(later.frameOf("puzz7/c1"), later.at("puzz7/c1")->totalFrames());
    EXPECT_EQ(later.frameOf("puzz7/c3"), 1);
    EXPECT_FALSE(later.locked());
}

}  // namespace
}  // namespace wm::levels::level02::test
