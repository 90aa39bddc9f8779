// The six rooms on the package generated from the rooms' own needs: text boxes, doors, copies,
// the hook's swing across and the final tap.
#include <gtest/gtest.h>

#include "tests/levels/level10/rig/house_rig.h"

namespace wm::test {
namespace {

bool isButton(const HouseRig& r, const std::string& path) {
    rt::ClipPtr c = r.at(path);
    // A missing clip counts as no button, so the expectation fails instead of the test crashing on
    // a null pointer.
    return c && c->buttonMode();
}

TEST(Level10Rooms, TheTextBoxShowsUntilClosedOnce) {
    HouseRig r;
    r.newGame();
    EXPECT_EQ(r.frameOf("main1pop"), 1);
    r.tap("main1pop/btn");
    EXPECT_TRUE(r.game->flag("puzzlesolved70"));
    r.run(100);
    // Frame 1 shows the box and frame 2 is the closed one, which a continued game has to start on.
    EXPECT_EQ(r.frameOf("main1pop"), 2);
    EXPECT_FALSE(r.locked());

    r.continueAt("main1", {"puzzlesolved70"});
    EXPECT_EQ(r.frameOf("main1pop"), 2) << "not shown again after Continue";
}

TEST(Level10Rooms, DoorsStandOpenFromTheirFlagsWithTheWayOnLive) {
    HouseRig r;
    r.continueAt("main1", {"puzzlesolved70"});
    // Shut, the door leads to its close-up zoom7. With puzzlesolved47 it stands at its last frame
    // and its child main2 is the way on.
    EXPECT_EQ(r.frameOf("door1"), 1);
    EXPECT_TRUE(isButton(r, "door1/zoom7"));

    r.continueAt("main1", {"puzzlesolved70", "puzzlesolved47"});
    EXPECT_EQ(r.frameOf("door1"), r.at("door1")->totalFrames());
    r.tap("door1/main2");
    EXPECT_EQ(r.label(), "main2");
    EXPECT_EQ(r.frameOf("door2"), 1);

    r.set({"puzzlesolved17"});
    // The flag was set with main2 already on show, so the room is left and entered again to draw
    // the door from it.
    r.go("main1");
    r.go("main2");
    EXPECT_EQ(r.frameOf("door2"), 2);
    r.tap("door2/main3");
    EXPECT_EQ(r.label(), "main3");

    r.set({"claverkey_hit"});
    r.go("main4");
    // No time is run between entering and these checks: the door has to stand open on arrival,
    // with the input free.
    EXPECT_EQ(r.frameOf("door3"), r.at("door3")->totalFrames());
    EXPECT_FALSE(r.locked());
    r.tap("door3/main5");
    EXPECT_EQ(r.label(), "main5");
}

TEST(Level10Rooms, RoomThreesWayOnShowsOnceZoom25WasSeen) {
    HouseRig r;
    r.continueAt("main3", {"puzzlesolved71"});
    EXPECT_FALSE(r.at("main4")->visible());
    // The two saves differ only in puzzlesolved67, so that flag alone brings up the way on.
    r.continueAt("main3", {"puzzlesolved71", "puzzlesolved67"});
    EXPECT_TRUE(r.at("main4")->visible());
    r.tap("main4");
    EXPECT_EQ(r.label(), "main4");
}

TEST(Level10Rooms, CopiesShowTheirViewsFromTheFlags) {
    HouseRig r;
    r.continueAt("main2", {"greykey_hit", "tape", "remote_hit1", "puzzlesolved10", "puzzlesolved11",
                           "copperwire_hit", "cutter_hit"});
    EXPECT_EQ(r.frameOf("puzz14"), r.at("puzz14")->totalFrames());
    EXPECT_FALSE(r.at("puzz14/mc")->visible()) << "the tape was taken";
    EXPECT_TRUE(r.at("puzz14/mc1")->visible()) << "the battery was not";
    EXPECT_EQ(r.frameOf("puzz17"), r.at("puzz17")->totalFrames());
    EXPECT_EQ(r.frameOf("puzz17/arowmark"), r.at("puzz17/arowmark")->totalFrames());
    // a chain stops at the first step not done: the tape is not in yet
    EXPECT_EQ(r.at("puzz23")->currentLabel(), "a2");
    EXPECT_EQ(r.frameOf("puzz9"), 1);

    // Flags 2 and 4 show i2 and i4, while i1 stays transparent. The copies are told apart by
    // alpha, not by visible, and the walkstick flag hides puzz35 altogether.
    r.continueAt("main4", {"diamond_hit2", "diamond_hit4", "walkstick"});
    EXPECT_EQ(r.at("puzz38/i1")->alpha(), 0);
    EXPECT_EQ(r.at("puzz38/i2")->alpha(), 1);
    EXPECT_EQ(r.at("puzz38/i4")->alpha(), 1);
    EXPECT_FALSE(r.at("puzz35")->visible());

    // For these two the flag's number is the child's plus 22: 24 puts l2 on frame 3 and 26 puts l4
    // there, while l1 stays on frame 1.
    r.continueAt("main5", {"puzzlesolved24", "puzzlesolved26"});
    EXPECT_EQ(r.frameOf("puzz40/l1"), 1);
    EXPECT_EQ(r.frameOf("puzz40/l2"), 3);
    EXPECT_EQ(r.frameOf("puzz40/l4"), 3);
}

TEST(Level10Rooms, TheHookSwingsThePlayerAcrossOnce) {
    HouseRig r;
    r.continueAt("main4", {}, {40});
    r.drag(40, "hookanim");
    EXPECT_TRUE(r.game->flag("hookwithrope_hit"));
    EXPECT_TRUE(r.locked());
    EXPECT_FALSE(r.inBar(40));
    // The input lock ends before the swing does its work: at 200 ms the input is free with the
    // player still in main4, and at 600 ms main6 has come.
    r.run(200);
    EXPECT_FALSE(r.locked());
    EXPECT_EQ(r.label(), "main4");
    r.run(400);
    EXPECT_EQ(r.label(), "main6");
    EXPECT_TRUE(r.game->flag("puzzlesolved50"));
}

// A save taken in the 300 ms before the swing holds the hook used but not the swing: the game
// continues in "main4" and swings across again rather than leaving the player stranded.
TEST(Level10Rooms, ASaveTakenBeforeTheSwingStillSwingsAcross) {
    HouseRig r;
    r.continueAt("main4", {}, {40});
    r.drag(40, "hookanim");
    // 150 ms lies inside the 300 ms wait, so the hook is used and the swing still to come.
    r.run(150);
    r.game->storeData();  // the shell's pause
    rt::amf::Value saved = r.readSave();
    EXPECT_TRUE(saved.get("hookwithrope_hit").asBool());
    // A flag not yet set may be missing from the file or stored as false. The type is tested first
    // so that either passes.
    EXPECT_FALSE(saved.get("puzzlesolved50").isBool() && saved.get("puzzlesolved50").asBool());

    r.writeSave(saved);
    r.clip->gotoAndStop("add");
    r.continueGame();
    EXPECT_EQ(r.label(), "main4");
    // The hook is drawn from its flag this time; item 40 is spent and nothing is dragged.
    EXPECT_EQ(r.frameOf("hookanim"), r.at("hookanim")->totalFrames());
    // The wait starts anew on Continue, and 400 ms is enough to see it through.
    r.run(400);
    EXPECT_EQ(r.label(), "main6");

    // once across, main4 is just a room again
    r.go("main4");
    // The same 400 ms that brought the swing above, so a second swing would show here as main6.
    r.run(400);
    EXPECT_EQ(r.label(), "main4");
}

TEST(Level10Rooms, TheFinalTapEndsTheLevelAtOnce) {
    HouseRig r;
    r.continueAt("main6", {"hookwithrope_hit", "puzzlesolved50"});
    r.tap("puzzm6");
    // No time is run after the tap, so the change of scene can't hang on a timer or an animation.
    EXPECT_EQ(r.label(), "cong");
    EXPECT_FALSE(r.locked());
    const auto& calls = r.shell->calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "promointrolistfun"), calls.end());
}

}  // namespace
}  // namespace wm::test
