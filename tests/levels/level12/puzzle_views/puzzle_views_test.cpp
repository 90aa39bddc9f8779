// The three puzzle clips played by their real solutions and skipped, on a package made from their
// own needs, failing on any warning the level logs.
#include <gtest/gtest.h>

#include <tuple>

#include "levels/level12/views/puzzles/puzzle_clips.h"
#include "tests/levels/level12/rig/level12_rig.h"

namespace wm::levels::level12::test {
namespace {

constexpr int kFlyInMs = 2000;
const GroupNeeds kPuzzles{"puzzles", puzzleSceneNeeds, puzzleSounds};

struct PuzzleRig : Level12Rig {
    PuzzleRig() : Level12Rig(kPuzzles) {}
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    void noWarnings() const { EXPECT_TRUE(warnings.empty()) << warnings.front(); }
};

// Places to press, not names of pieces. The gap moves to the place pressed, so each press depends
// on the one before and a place such as 14 can come up several times. The gap starts at 25 and the
// last press brings it back there.
constexpr int kRingSolution[] = {22, 14, 13, 12, 20, 21, 13, 5, 6, 14, 15, 23, 24, 16, 9, 17,
                                 18, 10, 9,  1,  2,  10, 9,  17, 25, 21, 13, 14, 15, 23, 25};

TEST(RingSlideView, SolvedByItsPressesItTakesTheMirrorAndOffersTheFishingRod) {
    PuzzleRig rig;
    rig.startAt("zoom12", {}, {9});
    EXPECT_FALSE(rig.at("fzoom12_rotpuz/skip_btn")->visible()) << "the mirror's colours not seen";
    for (int tile : kRingSolution) {
        // The 600 ms after each tap let the move finish; the loop stops at the first move that
        // keeps input locked, since the later presses would be meaningless.
        ASSERT_FALSE(rig.locked()) << "each move gives input back";
        rig.tap("fzoom12_rotpuz/m" + std::to_string(tile));
        rig.run(600);
    }
    EXPECT_TRUE(rig.g().flag("swape_done12"));
    EXPECT_FALSE(rig.inBar(9));
    rig.run(1000);
    rig.tap("fzoom12_rotpuz/oc");
    rig.run(kFlyInMs);
    EXPECT_TRUE(rig.inBar(10));
    rig.noWarnings();
}

TEST(RingSlideView, SkippedOnceTheMirrorsColoursAreSeen) {
    PuzzleRig rig;
    // The saved flag is what makes skip_btn usable. Skipping must have the same effects as
    // playing: the solved flag set and item 9 used up.
    rig.startAt("zoom12", {"mirror_color"}, {9});
    rig.tap("fzoom12_rotpuz/skip_btn");
    EXPECT_TRUE(rig.g().flag("swape_done12"));
    EXPECT_FALSE(rig.inBar(9));
    rig.run(1000);
    EXPECT_EQ(rig.frameOf("fzoom12_rotpuz"), rig.at("fzoom12_rotpuz")->totalFrames());
    rig.noWarnings();
}

TEST(WheelArmsView, AnArmCarriesAPieceUnderTheLockAndArmFiveDoesNothing) {
    PuzzleRig rig;
    rig.startAt("zoom22");
    EXPECT_FALSE(rig.at("fzoom22_swap/skip_btn")->visible()) << "the dust's clue not seen";
    // Follows one piece, picture 3. The press empties hub place 17 at once, and the piece appears
    // at place 3 only when the arm comes to rest. Turning wheel 1 then moves it from place 3 to
    // place 4.
    rig.tap("fzoom22_swap/a1");
    EXPECT_TRUE(rig.locked());
    EXPECT_EQ(rig.frameOf("fzoom22_swap/i17"), WheelArms::kEmpty) << "the hub piece is on its way";
    rig.run(500);
    EXPECT_FALSE(rig.locked()) << "the arm rests at s2";
    EXPECT_EQ(rig.frameOf("fzoom22_swap/i3"), 3) << "landed at c1";
    EXPECT_EQ(rig.stageOf("fzoom22_swap/a1"), "s2");
    rig.tap("fzoom22_swap/a5");
    EXPECT_FALSE(rig.locked());
    rig.tap("fzoom22_swap/S1");
    EXPECT_EQ(rig.frameOf("fzoom22_swap/i4"), 3) << "the wheel turned on";
    rig.noWarnings();
}

// 'w' with k taps S and k to turn that wheel, 'a' with k taps a and k to swing that arm. The order
// matters: the same arm carries a piece out or back depending on where it rests and which end is
// empty.
const std::pair<char, int> kWheelSolution[] = {{'w', 5}, {'a', 2}, {'w', 5}, {'w', 3}, {'w', 3}, {'a', 3}, {'a', 4}, {'a', 4}, {'w', 5}, {'a', 4}, {'w', 3}, {'w', 5}, {'a', 3}, {'w', 5}, {'a', 1}, {'w', 5}, {'w', 5}, {'a', 3}, {'w', 3}, {'w', 4}, {'a', 3}, {'w', 5}, {'w', 5}, {'a', 4}, {'w', 5}, {'a', 4}, {'w', 2}, {'w', 2}, {'a', 2}, {'w', 5}, {'a', 2}, {'w', 2}, {'a', 2}, {'w', 5}, {'a', 2}, {'w', 4}, {'w', 4}, {'a', 4}, {'a', 4}, {'w', 1}, {'w', 1}, {'a', 1}, {'w', 5}, {'a', 1}, {'w', 1}, {'a', 1}, {'w', 5}, {'w', 5}, {'w', 5}, {'a', 3}, {'w', 4}, {'w', 4}, {'w', 4}, {'a', 4}, {'w', 5}, {'w', 5}, {'a', 1}, {'a', 4}};

TEST(WheelArmsView, SolvedByItsTurnsAndSwingsTheSymbolOnItsLastFrame) {
    PuzzleRig rig;
    rig.startAt("zoom22", {"Clue6_Saw"});
    for (const auto& [kind, k] : kWheelSolution) {
        ASSERT_FALSE(rig.locked());
        rig.tap(std::string("fzoom22_swap/") + (kind == 'w' ? "S" : "a") + std::to_string(k));
        // A wheel changes its pictures with the tap, but an arm locks input until its piece has
        // landed, so only arms need time.
        if (kind == 'a') rig.run(500);
    }
    EXPECT_TRUE(rig.g().flag("swap_rot"));
    rig.run(1000);
    rig.tap("fzoom22_swap/oc");
    rig.run(kFlyInMs);
    EXPECT_TRUE(rig.inBar(18));
    rig.noWarnings();
}

TEST(WheelArmsView, SkippedOnceTheDustsClueIsSeenTheSymbolOnItsLastFrame) {
    PuzzleRig rig;
    rig.startAt("zoom22", {"Clue6_Saw"});
    rig.tap("fzoom22_swap/skip_btn");
    EXPECT_TRUE(rig.g().flag("swap_rot"));
    // On the start board a live turn would change i1 from 1 to 4. Staying at 1 shows that the
    // wheels no longer answer after the skip.
    rig.tap("fzoom22_swap/S1");
    EXPECT_EQ(rig.frameOf("fzoom22_swap/i1"), 1) << "disarmed";
    rig.run(1000);
    rig.tap("fzoom22_swap/oc");
    rig.run(kFlyInMs);
    EXPECT_TRUE(rig.inBar(18));
    // A new visit must remember that the item was taken and not offer it a second time.
    rig.go("main3");
    rig.go("zoom22");
    EXPECT_FALSE(rig.at("fzoom22_swap/oc")->visible());
    rig.noWarnings();
}

using Step = std::tuple<char, int, int>;  // 's' disc place, 't' disc, 'x' transfer
// Each step is kind, disc, place, with 0 where a field has no use. {'s', 2, 12} taps
// twopuz/M2/a12, {'t', 1, 0} taps twopuz/M1/R1, and {'x', 0, 0} taps twopuz/swapmc.
const Step kDiscSolution[] = {
    {'s', 1, 8}, {'t', 1, 0}, {'t', 1, 0}, {'t', 1, 0}, {'t', 2, 0}, {'x', 0, 0}, {'s', 2, 12}, {'s', 2, 11},
    {'t', 2, 0}, {'t', 1, 0}, {'t', 1, 0}, {'x', 0, 0}, {'s', 2, 11}, {'s', 1, 6}, {'s', 2, 10}, {'s', 2, 11},
    {'x', 0, 0}, {'s', 2, 11}, {'s', 1, 4}, {'t', 2, 0}, {'t', 2, 0}, {'t', 2, 0}, {'x', 0, 0}, {'s', 2, 11},
    {'t', 2, 0}, {'t', 2, 0}, {'t', 1, 0}, {'t', 1, 0}, {'t', 1, 0}, {'x', 0, 0}, {'s', 1, 5}, {'s', 2, 10},
    {'x', 0, 0}, {'s', 1, 5}, {'s', 2, 12}, {'t', 1, 0}, {'x', 0, 0}, {'s', 1, 5}, {'t', 1, 0}, {'t', 1, 0},
};

TEST(TwinDiscsView, SolvedByItsSolutionItUsesThePlateUpAndOffersTheLighter) {
    PuzzleRig rig;
    rig.startAt("zoom33", {"twopuz_solvd_clue"}, {39});
    for (const auto& [kind, disc, place] : kDiscSolution) {
        const std::string m = "twopuz/M" + std::to_string(disc);
        if (kind == 's') rig.tap(m + "/a" + std::to_string(place));
        if (kind == 't') rig.tap(m + "/R" + std::to_string(disc));
        if (kind == 'x') rig.tap("twopuz/swapmc");
        // One wait serves all three kinds of step: it outlasts the quarter turn, for which the
        // next test allows 1100 ms.
        rig.run(1200);
        ASSERT_FALSE(rig.locked());
    }
    EXPECT_TRUE(rig.g().flag("twopuz_solvd"));
    EXPECT_FALSE(rig.inBar(39));
    rig.run(1000);
    rig.tap("twopuz/oc");
    rig.run(kFlyInMs);
    EXPECT_TRUE(rig.inBar(29));
    rig.noWarnings();
}

TEST(TwinDiscsView, WithoutTheClueNoSkipAndATransferWithNothingToCarryLeavesInputFree) {
    PuzzleRig rig;
    rig.startAt("zoom33");
    EXPECT_FALSE(rig.at("twopuz/skip_btn")->visible());
    // Two quarter turns of disc 2 still leave its transfer place a11 empty, so the first transfer
    // has nothing to carry. The third turn brings picture 6 to a11, and the second transfer
    // carries it to a5 on disc 1.
    for (int i = 0; i < 2; ++i) {
        rig.tap("twopuz/M2/R2");
        EXPECT_TRUE(rig.locked()) << "the quarter turn";
        rig.run(1100);
    }
    EXPECT_FALSE(rig.locked());
    rig.tap("twopuz/swapmc");  // both transfer places empty: nothing
    EXPECT_FALSE(rig.locked());
    rig.tap("twopuz/M2/R2");
    rig.run(1100);
    ASSERT_EQ(rig.frameOf("twopuz/M2/a11"), 6);
    rig.tap("twopuz/swapmc");
    EXPECT_TRUE(rig.locked()) << "from the press to the animation's end";
    // The source place is emptied at the press, while a5 is checked only after the animation has
    // ended and input is free again.
    EXPECT_EQ(rig.frameOf("twopuz/M2/a11"), TwinDiscs::kEmpty);
    rig.run(500);
    EXPECT_FALSE(rig.locked());
    EXPECT_EQ(rig.frameOf("twopuz/M1/a5"), 6);
    rig.noWarnings();
}

}  // namespace
}  // namespace wm::levels::level12::test
