// Level 7's dial locks, sockets and drop targets on the generated package: a lock waits for its
// clue, the wheels fill their holes in drop order, the statues only record their clue, the balls
// show at once.
#include <gtest/gtest.h>

#include "tests/levels/level07/scenes/level07_rig.h"

namespace wm::levels::level07::test {
namespace {

// Sets the dials s1, s2 and so on of one clip, in the order of the answer.
void setDials(Level7Rig& rig, const char* clip, std::initializer_list<int> answer) {
    int k = 1;
    for (int a : answer) rig.turnTo(std::string(clip) + "/s" + std::to_string(k++), a);
}

// Runs the same right setting twice, without and then with the flag i1_hit, so the flag alone
// decides whether lock2 opens.
TEST(Level7Locks, ARightSettingOpensOnlyOnceTheClueIsSetAndSoundsItsClickFirst) {
    for (bool clue : {false, true}) {
        Level7Rig rig;
        if (clue)
            rig.startAt("zoom5", {"i1_hit"});
        else
            rig.startAt("zoom5");
        // Taken after the start, so that only the sounds of turning the dials are counted.
        const int clicks = rig.played("epi1click");
        setDials(rig, "z5puz", {2, 4, 3});
        // The dials start at 1 and each step sounds once: 2, 4 and 3 take 1 + 3 + 2 = 6 clicks.
        EXPECT_EQ(rig.played("epi1click"), clicks + 6) << "each dial click sounds";
        rig.tap("lock2");
        rig.run(800);
        EXPECT_EQ(rig.g().flag("puzzlesolved4"), clue);
        EXPECT_EQ(rig.frameOf("lock2"), clue ? 2 : 1);
        if (clue) {
            EXPECT_TRUE(rig.at("z5puz/obj4")->visible()) << "the clue paper offered";
        }
        EXPECT_TRUE(rig.warnings.empty());
    }
}

TEST(Level7Sockets, TheWheelsFillTheirHolesInDropOrderAndTheSecondOpensTheSocket) {
    // Tries both orders. i6_hit must follow the first drop whether it is item 8 or 10, so the
    // flags count drops and do not name a wheel.
    for (int first : {8, 10}) {
        Level7Rig rig;
        rig.startAt("zoom17", {}, {8, 10});
        rig.dropItem(first, "z17puz");
        rig.run(500);
        EXPECT_TRUE(rig.g().flag("i6_hit"));
        EXPECT_FALSE(rig.g().flag("i7_hit"));
        EXPECT_FALSE(rig.locked()) << "the hole's end lifts the lock";
        // The flag is checked before any time runs, so the second drop itself must set it; the
        // paper or item behind the socket may take the following 800 ms to show.
        rig.dropItem(first == 8 ? 10 : 8, "z17puz");
        EXPECT_TRUE(rig.g().flag("puzzlesolved13"));
        rig.run(800);
        EXPECT_TRUE(rig.at("z17puz/obj11")->visible());
        // Both wheels must be used up; either one still in the bar fails the check.
        EXPECT_FALSE(rig.inBar(8) || rig.inBar(10));
    }
}

TEST(Level7Sockets, FourStatuesOnlyRecordTheClueAndTwoBallsShowAtOnce) {
    Level7Rig rig;
    rig.startAt("zoom30", {}, {15, 11, 14, 18});
    // The baseline for silence: after four drops and their waits the count must be unchanged,
    // although the flag is set and i4 has played to its end.
    const int slides = rig.played("epi1slide");
    for (int n : {15, 11, 14, 18}) {
        rig.dropItem(n, "z30puz");
        rig.run(400);
    }
    EXPECT_TRUE(rig.g().flag("puzzlesolved20"));
    EXPECT_EQ(rig.played("epi1slide"), slides) << "nothing sounds";
    EXPECT_EQ(rig.frameOf("z30puz/i4"), rig.at("z30puz/i4")->totalFrames());

    // A second rig, as this part needs its own scene and items.
    Level7Rig balls;
    balls.startAt("zoom27", {}, {16, 17});
    EXPECT_FALSE(balls.at("z27puz/z27/i1")->visible());
    balls.dropItem(16, "z27puz");
    // No time runs between the drop and these checks, so the ball must appear and input must be
    // free within the drop itself.
    EXPECT_TRUE(balls.at("z27puz/z27/i1")->visible());
    EXPECT_FALSE(balls.locked());
    balls.dropItem(17, "z27puz");
    EXPECT_TRUE(balls.g().flag("puzzlesolved41"));
    balls.run(800);
    EXPECT_TRUE(balls.at("z27puz/obj18")->visible());
    EXPECT_TRUE(balls.warnings.empty());
}

TEST(Level7Window, TakesTheRopesInTheirOrderOnlyAndEntryShowsTheStageReached) {
    Level7Rig rig;
    // The bar holds the ropes as 36, 38, 37, but the window takes them as 38, 37, 36: 38 brings it
    // to a2, 37 to a3 and 36 to a4.
    rig.startAt("zoom51", {}, {36, 38, 37});
    rig.dropItem(36, "window1");
    // A refused rope stays with the player, which matters because the same item is needed for the
    // last stage.
    EXPECT_TRUE(rig.inBar(36)) << "the plain rope only at a3";
    rig.dropItem(38, "window1");
    rig.run(1000);
    EXPECT_EQ(rig.at("window1")->currentLabel(), "a2");
    rig.go("main4");
    rig.tick();
    EXPECT_EQ(rig.at("window1")->currentLabel(), "a2") << "the room's copy shows the stage";
    // The close view is entered again half way, so the remaining ropes are dropped on a restored
    // window, not on the one that was played to a2.
    rig.go("zoom51");
    rig.run(200);
    EXPECT_EQ(rig.at("window1")->currentLabel(), "a2");
    rig.dropItem(37, "window1");
    rig.run(1000);
    rig.dropItem(36, "window1");
    rig.run(1000);
    EXPECT_EQ(rig.at("window1")->currentLabel(), "a4");
    rig.tap("window1/k1");
    rig.run(1000);
    // Looks at the first recorded call, so the level must have asked nothing else of the shell
    // before its ending.
    EXPECT_EQ(rig.shell->calls.front(), "promointrolistfun ending");
    EXPECT_EQ(rig.label(), "cong");
    EXPECT_TRUE(rig.warnings.empty());
}

}  // namespace
}  // namespace wm::levels::level07::test
