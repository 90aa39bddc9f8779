// Level 7's puzzles played on the generated package: their real solutions open them, and their
// refusals change nothing.
#include <gtest/gtest.h>

#include "tests/levels/level07/scenes/level07_rig.h"

namespace wm::levels::level07::test {
namespace {

// Two rigs differ only in puzzlesolved32, the flag that lets the buttons count. The right order is
// N5, N2, N4, N1, so the first N5 is accepted and the second is the wrong one.
TEST(Level7Buttons, PressesCountOnlyOnceTheBookIsOpenAndAWrongPressStartsOver) {
    Level7Rig shut;
    shut.startAt("zoom3");
    // The count is taken after the scene has started, so a click sound played before this point
    // cannot upset the comparison.
    const int clicks = shut.played("epi1click");
    shut.tap("z3puz/N5");
    EXPECT_EQ(shut.played("epi1click"), clicks) << "before the book is opened the buttons do nothing";
    EXPECT_EQ(shut.frameOf("z3puz/N5"), 1);

    Level7Rig rig;
    rig.startAt("zoom3", {"puzzlesolved32"});
    for (const char* b : {"N5", "N5"}) rig.tap(std::string("z3puz/") + b);
    EXPECT_EQ(rig.frameOf("z3puz/N5"), 1) << "N5 twice is wrong at the second press: all lights out";
    // All four presses are needed here because the wrong one also dropped the N5 that had been
    // accepted.
    for (const char* b : {"N5", "N2", "N4", "N1"}) rig.tap(std::string("z3puz/") + b);
    EXPECT_TRUE(rig.g().flag("puzzlesolved3"));
    EXPECT_FALSE(rig.locked()) << "input stays free through the 300 ms";
    // The flag is set by the fourth press itself, while obj3 is checked only after this wait has
    // outlasted the 300 ms.
    rig.run(800);
    EXPECT_TRUE(rig.at("z3puz/obj3")->visible());
    EXPECT_TRUE(rig.warnings.empty());
}

TEST(Level7Tiles, OnlyTheLinksOfTheEmptyPlaceMoveAndTheTenMoveSolutionOpensTheClip) {
    Level7Rig rig;
    rig.startAt("zoom22");
    // At the start place k shows picture k and N9 is the empty one, so an unchanged frame number
    // proves that the tile stayed put.
    for (int k : {2, 3, 6, 7}) {
        rig.tap("z22puz/N" + std::to_string(k));
        rig.run(600);
        EXPECT_EQ(rig.frameOf("z22puz/N" + std::to_string(k)), k) << "N" << k << " has no empty link";
        EXPECT_TRUE(rig.at("z22puz/N" + std::to_string(k))->filters().empty()) << "no glow left";
    }
    // N1 to the empty N9 over N12: 1 s; the puzzle clip refuses the pointer meanwhile, the level not
    rig.tap("z22puz/N1");
    rig.run(600);
    EXPECT_FALSE(rig.at("z22puz")->mouseChildren());
    EXPECT_FALSE(rig.locked());
    EXPECT_EQ(rig.frameOf("z22puz/N9"), 9) << "still on its way";
    // Together with the 600 ms above this makes 1100 ms, just past the 1 s move. The two places
    // have then exchanged frames, and 9, the empty picture, stands on N1.
    rig.run(500);
    EXPECT_EQ(rig.frameOf("z22puz/N9"), 1);
    EXPECT_EQ(rig.frameOf("z22puz/N1"), 9);
    // These nine taps follow N1 and complete the ten moves. Each number is the place tapped, and
    // the empty place goes there: from N1 to N3, then N2, and at last back to N9. Each wait must
    // outlast the 1 s move, or the clip would refuse the next tap.
    for (int k : {3, 2, 4, 9, 8, 6, 7, 5, 9}) {
        rig.tap("z22puz/N" + std::to_string(k));
        rig.run(1100);
    }
    EXPECT_TRUE(rig.g().flag("puzzlesolved40"));
    rig.run(800);
    EXPECT_TRUE(rig.at("z22puz/obj15")->visible());
    EXPECT_TRUE(rig.warnings.empty());
}

TEST(Level7Wheels, ATurnLeavesInputFreeAPressMeanwhileDoesNothingAndTwelvePressesSolve) {
    Level7Rig rig;
    rig.startAt("zoom46");
    rig.tap("z46puz/n1");
    EXPECT_FALSE(rig.locked());
    rig.tap("z46puz/n2");  // during the slide
    rig.run(700);
    EXPECT_EQ(rig.frameOf("z46puz/N2"), 1) << "n1 turned tile 1's picture onto tile 2";
    EXPECT_EQ(rig.frameOf("z46puz/N3"), 7) << "n2 did not turn";
    // Eleven presses follow the n1 above and make twelve. The n2 pressed during the slide is not
    // one of them, so the solution also fails if that press was queued.
    for (int b : {2, 2, 4, 2, 4, 1, 1, 3, 3, 2, 1}) {
        rig.tap("z46puz/n" + std::to_string(b));
        rig.run(700);
    }
    EXPECT_TRUE(rig.g().flag("puzzlesolved42"));
    rig.run(800);
    EXPECT_TRUE(rig.at("z46puz/obj31")->visible());
    EXPECT_TRUE(rig.warnings.empty());
}

TEST(Level7SmallPuzzles, TheLightsWaitForTheirFourCluesTheKnobCountsForwardStepsOnly) {
    constexpr const char* kClues[] = {"puzzlesolved28", "puzzlesolved17", "puzzlesolved14", "puzzlesolved5"};
    Level7Rig dark;
    dark.startAt("zoom28", {kClues[0], kClues[1], kClues[2]});
    // Three taps bring s1 from frame 1 to 4, the first setting the lit case below confirms, so the
    // missing clue is the only reason for c1 to stay dark.
    for (int k = 1; k < 4; ++k) dark.tap("z28puz/s1");
    dark.tap("z28puz/btn");
    EXPECT_EQ(dark.frameOf("z28puz/c1"), 1) << "one clue unseen: no light";

    Level7Rig rig;
    rig.startAt("zoom28", {kClues[0], kClues[1], kClues[2], kClues[3]});
    int at = 1;
    for (int to : {4, 6, 8, 10}) {
        // The position carries over between rounds, so s1 is tapped 3, 2, 2 and 2 times, with a
        // confirmation at 4, 6, 8 and 10.
        for (; at < to; ++at) rig.tap("z28puz/s1");
        rig.tap("z28puz/btn");
    }
    EXPECT_TRUE(rig.g().flag("puzzlesolved38"));

    Level7Rig knob;
    knob.startAt("zoom34");
    for (int k = 0; k < 3; ++k) knob.tap("z34puz/s1");
    EXPECT_FALSE(knob.g().flag("puzzlesolved53"));
    // The fourth tap reaches frame 5, which solves the knob without a confirm button.
    knob.tap("z34puz/s1");
    EXPECT_TRUE(knob.g().flag("puzzlesolved53"));
    knob.tap("z34puz/s1");
    EXPECT_EQ(knob.frameOf("z34puz/s1"), 1) << "from its fifth frame back to the first";
}

}  // namespace
}  // namespace wm::levels::level07::test
