// The rooms of the truck yard: each shows its spots by the flags, the ways between them open as the
// Parts of the route are done, and the rooms' own clips (the lid, the chain, the pump, the
// first-visit pop-ups) play and restore themselves.
#include <gtest/gtest.h>

#include "yard_rig.h"

namespace wm::test {
namespace {

TEST(Level11Rooms, AFreshYardShowsEveryClipClosedAndThePopUpUntilItsButtonIsPressed) {
    YardRig r;
    r.newGame();
    ASSERT_EQ(r.label(), "main1");
    for (const char* c : {"letterbox1", "num_clip1", "wall1", "tire1", "carback1", "bucket1", "cap1", "tire3", "steps"})
        EXPECT_EQ(r.frameOf(c), 1) << c;
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(r.at("steps/i" + std::to_string(k))->visible()) << k;
    EXPECT_EQ(r.frameOf("pop2"), 1);
    r.tap("pop2/btn");
    EXPECT_EQ(r.frameOf("pop2"), 2);
    EXPECT_TRUE(r.game->sharedobj().get("puzzlesolved48").boolOr(false));
    r.go("zoom1");
    r.go("main1");
    EXPECT_EQ(r.frameOf("pop2"), 2);
}

TEST(Level11Rooms, TheTyreSocketShowsItsTyresAndTheWayToMain2OpensWithTheFourth) {
    YardRig r;
    r.continueAt("main1", {}, {"tire_hit1", "tire_hit3", "puzzlesolved48"});
    EXPECT_TRUE(r.at("steps/i1")->visible());
    EXPECT_FALSE(r.at("steps/i2")->visible());
    EXPECT_TRUE(r.at("steps/i3")->visible());
    r.tap("main2");
    EXPECT_EQ(r.label(), "main1") << "gated until the socket is full";
    EXPECT_TRUE(r.playedSounds().empty() || r.playedSounds().back() != "epi1arrowsnd");

    YardRig full;
    full.continueAt("main1", {}, {"tire_hit1", "tire_hit2", "tire_hit3", "tire_hit4", "tire_solved"});
    EXPECT_EQ(full.frameOf("steps"), full.at("steps")->totalFrames());
    full.tap("main2");
    EXPECT_EQ(full.label(), "main2");
}

TEST(Level11Rooms, TheCutWallLeadsToTheCarBackAndNoLongerToItsOwnView) {
    YardRig r;
    r.continueAt("main1", {}, {"plier_hit1", "puzzlesolved48"});
    EXPECT_EQ(r.frameOf("wall1"), r.at("wall1")->totalFrames());
    r.tap("wall1/zoom9");
    EXPECT_EQ(r.label(), "zoom9");
    r.go("main1");
    r.at("wall1")->gotoAndStop(1);  // the old hotspot, brought back by hand, is gated
    r.tap("wall1/zoom6");
    EXPECT_EQ(r.label(), "main1");
}

TEST(Level11Rooms, TheLidOpensOnATapTakesTheRopeAndLeadsIntoTheGarage) {
    YardRig r;
    r.continueAt("main2", {8});
    r.tap("cap2");
    EXPECT_TRUE(r.game->flag("open_play4"));
    EXPECT_TRUE(r.locked());
    r.run(2000);
    EXPECT_EQ(r.frameOf("cap2"), 11);
    EXPECT_FALSE(r.locked());
    r.drag(8, "cap2");
    EXPECT_TRUE(r.game->flag("rope_hit1"));
    EXPECT_FALSE(r.inBar(8));
    r.run(2000);
    EXPECT_EQ(r.frameOf("cap2"), r.at("cap2")->totalFrames());
    EXPECT_FALSE(r.locked());
    r.tap("cap2/main3");
    EXPECT_EQ(r.label(), "main3");

    YardRig later;  // continued: the lid stands open at once
    later.continueAt("main2", {}, {"open_play4", "rope_hit1"});
    later.run(100);
    EXPECT_EQ(later.frameOf("cap2"), later.at("cap2")->totalFrames());
}

TEST(Level11Rooms, ThePumpTakesATapTheAirGunAndASecondTapThenGivesThePaper) {
    YardRig r;
    r.continueAt("main4", {21});
    r.drag(21, "pump");
    EXPECT_FALSE(r.game->flag("i21_hit")) << "not before the first tap";
    EXPECT_TRUE(r.inBar(21));
    r.tap("pump");
    r.run(2000);
    EXPECT_EQ(r.at("pump")->currentLabel(), "a2");
    r.drag(21, "pump");
    EXPECT_TRUE(r.game->flag("i21_hit"));
    r.run(2000);
    EXPECT_EQ(r.at("pump")->currentLabel(), "a3");
    r.tap("pump");
    r.run(2000);
    EXPECT_EQ(r.at("pump")->currentLabel(), "a4");
    r.tap("pump/obj63");
    r.run(2000);
    EXPECT_TRUE(r.game->flag("obj63_taken"));
    EXPECT_TRUE(r.inBar(63));
}

TEST(Level11Rooms, TheChainTakesTheRopePulleyAndHoldsTheBox) {
    YardRig r;
    r.continueAt("main3", {49}, {"puzzlesolved47"});
    r.drag(49, "chain");
    EXPECT_TRUE(r.game->flag("i49_hit"));
    r.run(2000);
    EXPECT_FALSE(r.locked());
    r.tap("chain/obj62");
    r.run(2000);
    EXPECT_TRUE(r.inBar(62));
    r.go("main4");
    r.go("main3");
    EXPECT_FALSE(r.at("chain/obj62")->visible());
}

// The truck's fuel filler stands still: shut, opened once its cap was, full once the fuel is in.
TEST(Level11Rooms, TheTrucksFuelFillerStandsStillAtItsStage) {
    struct Case {
        std::initializer_list<const char*> flags;
        int frame;  // 0: the last
    };
    for (const Case& c : {Case{{}, 1}, Case{{"puzzlesolved16"}, 2}, Case{{"puzzlesolved16", "i56_hit"}, 0}}) {
        YardRig r;
        r.continueAt("main7", {}, c.flags);
        const int want = c.frame ? c.frame : r.at("truck/hole")->totalFrames();
        for (int step = 0; step < 4; ++step) {  // it does not play
            r.run(50);
            EXPECT_EQ(r.frameOf("truck/hole"), want) << want << " " << step;
        }
    }
}

// The store's copy of zoom67's slide stands still on its board, and on its last frame once the slide
// is solved (it is played in the room: store_copies_test.cpp).
TEST(Level11Rooms, TheStoreShowsTheSecondSlideStillAndSolvedOnceItIs) {
    YardRig r;
    r.continueAt("main6", {});
    for (int step = 0; step < 4; ++step) {  // it does not play
        r.run(50);
        EXPECT_EQ(r.frameOf("puzzle4"), 1) << step;
    }

    YardRig solved;
    solved.continueAt("main6", {}, {"puzzlesolved36"});
    for (int step = 0; step < 4; ++step) {
        solved.run(50);
        EXPECT_EQ(solved.frameOf("puzzle4"), solved.at("puzzle4")->totalFrames()) << step;
    }
}

// The store's copy of the gas rod box stands as the box of zoom62 does: shut until the rod opened it.
TEST(Level11Rooms, TheStoreShowsTheGasRodBoxShutUntilTheRodOpenedIt) {
    YardRig r;
    r.continueAt("main6", {46});
    for (int step = 0; step < 4; ++step) {  // it does not play
        r.run(50);
        EXPECT_EQ(r.frameOf("box7"), 1) << step;
    }
    r.go("zoom62");
    r.drag(46, "box7");
    r.run(2000);
    r.go("main6");
    r.run(1000);
    EXPECT_EQ(r.frameOf("box7"), r.at("box7")->totalFrames());

    YardRig later;
    later.continueAt("main6", {}, {"i46_hit"});
    later.run(1000);
    EXPECT_EQ(later.frameOf("box7"), later.at("box7")->totalFrames());
}

TEST(Level11Rooms, KeyholesRecordTheirWayOnAndTheBoxShowsItsLastStage) {
    YardRig r;
    r.continueAt("main3", {}, {"i19_hit", "puzzlesolved47"});
    EXPECT_TRUE(r.game->flag("puzzlesolved3"));
    r.tap("keyhole1/main4");
    EXPECT_EQ(r.label(), "main4");

    YardRig office;
    office.continueAt("main5", {}, {"i33_hit", "i34_hit", "puzzlesolved9", "i58_hit"});
    EXPECT_EQ(office.at("box4")->currentLabel(), "a4");
    EXPECT_EQ(office.frameOf("keyhole3"), 3);
    EXPECT_TRUE(office.game->flag("puzzlesolved35"));
    office.tap("keyhole3/main6");
    EXPECT_EQ(office.label(), "main6");
}

}  // namespace
}  // namespace wm::test
