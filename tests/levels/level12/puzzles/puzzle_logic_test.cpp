// The puzzle cores on their tables: each solved by a real solution and refusing what it must.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "kit/puzzles/sliding_tiles.h"
#include "levels/level12/puzzles/tape_recorder.h"
#include "levels/level12/puzzles/twin_discs.h"
#include "levels/level12/puzzles/wheel_arms.h"
#include "levels/level12/tables/puzzle_tables.h"

namespace wm::levels::level12 {
namespace {

// The ring slide's presses from the start, the gap travelling round the rings.
constexpr int kRingSolution[] = {22, 14, 13, 12, 20, 21, 13, 5, 6, 14, 15, 23, 24, 16, 9, 17,
                                 18, 10, 9,  1,  2,  10, 9,  17, 25, 21, 13, 14, 15, 23, 25};

TEST(RingSlide, TheNeighbourTableIsMutualAndOnlyTheInnerRingMovesAtTheStart) {
    const kit::SlideTable& t = ringSlide();
    for (int a = 1; a <= 25; ++a)
        for (int b : t.neighbours[a]) {
            if (b == 0) break;
            bool back = false;
            for (int c : t.neighbours[b]) back |= c == a;
            EXPECT_TRUE(back) << a << " - " << b;
        }
    kit::SlidingTiles p(t);
    for (int k = 1; k <= 25; ++k) EXPECT_EQ(p.target(k) != 0, k >= 17 && k <= 24) << k;
}

TEST(RingSlide, SolvedByItsSolutionAndOnlyAtItsEnd) {
    kit::SlidingTiles p(ringSlide());
    for (size_t i = 0; i < std::size(kRingSolution); ++i) {
        EXPECT_FALSE(p.solved()) << "before press " << i;
        ASSERT_TRUE(p.move(kRingSolution[i])) << "press " << i << " on " << kRingSolution[i];
    }
    EXPECT_TRUE(p.solved());
    EXPECT_FALSE(p.move(25)) << "the gap itself does not move";
}

TEST(WheelArms, TurnsMoveEveryPictureOnAndFourTurnsComeBack) {
    WheelArms w;
    w.turn(1);
    EXPECT_EQ(w.picture(1), 4);
    EXPECT_EQ(w.picture(2), 1);
    EXPECT_EQ(w.picture(3), 2);
    EXPECT_EQ(w.picture(4), WheelArms::kEmpty);
    for (int i = 0; i < 3; ++i) w.turn(1);
    for (int p = 1; p <= 20; ++p) EXPECT_EQ(w.picture(p), WheelArms::startPictures()[p]) << p;
    w.turn(0);
    w.turn(6);  // no such wheel: nothing
    EXPECT_EQ(w.picture(0), 0);
    EXPECT_EQ(w.picture(21), 0);
}

TEST(WheelArms, ArmsCarryOnlyIntoAnEmptyEndAndArmFiveJoinsNothing) {
    using S = WheelArms::Swing;
    WheelArms w;
    // arm 1: place 3 empty, hub 17 full: carries 17's piece out, landing at "c1"
    EXPECT_EQ(w.press(1), S::CarryOut);
    EXPECT_EQ(w.picture(17), WheelArms::kEmpty) << "empty from the press on";
    EXPECT_EQ(w.picture(3), WheelArms::kEmpty) << "until the landing";
    w.land();
    EXPECT_EQ(w.picture(3), 3);
    EXPECT_EQ(w.armAt(1), WheelArms::ArmAt::Outer);
    EXPECT_EQ(w.press(1), S::CarryBack);
    w.land();
    EXPECT_EQ(w.picture(17), 3);
    // arm 2: place 8 empty and hub 18 full as well; arm 3: place 9 full, hub 20 full: nothing
    EXPECT_EQ(w.press(3), S::None);
    // arm 4: place 16 full, hub 19 full: nothing; after the hub turns 19 is 3's old picture
    EXPECT_EQ(w.press(4), S::None);
    // swaparray has four arms: a5 and anything past it read nothing
    EXPECT_EQ(w.press(5), S::None);
    EXPECT_EQ(w.press(-1), S::None);
    EXPECT_EQ(WheelArms::armEnds(5), nullptr);
}

TEST(WheelArms, AnEmptyHandedSwingThenACarry) {
    using S = WheelArms::Swing;
    WheelArms w;
    w.turn(5);  // hub 17..20: 1, 3, 4, 3 - and 17 now full, 3 empty still
    w.turn(1);  // place 3 now holds 2
    ASSERT_NE(w.picture(3), WheelArms::kEmpty);
    // make hub 17 empty: carry it out through arm 1 after turning place 3 empty again
    w.turn(1);
    w.turn(1);
    w.turn(1);  // back: place 3 empty
    EXPECT_EQ(w.press(1), S::CarryOut);
    w.land();
    w.turn(1);  // place 3 full again (picture 2), the arm waits at it, hub 17 empty
    EXPECT_EQ(w.press(1), S::CarryBack);
    w.land();
    EXPECT_EQ(w.picture(17), 2);
    w.turn(1);
    // arm at hub, hub full, place 3 full: nothing; empty place 3 by turning, then carry
    EXPECT_EQ(w.press(1), S::None);
}

// 'w' k turns wheel k, 'a' k presses arm k (its piece landing before the next step).
const std::pair<char, int> kWheelSolution[] = {{'w', 5}, {'a', 2}, {'w', 5}, {'w', 3}, {'w', 3}, {'a', 3}, {'a', 4}, {'a', 4}, {'w', 5}, {'a', 4}, {'w', 3}, {'w', 5}, {'a', 3}, {'w', 5}, {'a', 1}, {'w', 5}, {'w', 5}, {'a', 3}, {'w', 3}, {'w', 4}, {'a', 3}, {'w', 5}, {'w', 5}, {'a', 4}, {'w', 5}, {'a', 4}, {'w', 2}, {'w', 2}, {'a', 2}, {'w', 5}, {'a', 2}, {'w', 2}, {'a', 2}, {'w', 5}, {'a', 2}, {'w', 4}, {'w', 4}, {'a', 4}, {'a', 4}, {'w', 1}, {'w', 1}, {'a', 1}, {'w', 5}, {'a', 1}, {'w', 1}, {'a', 1}, {'w', 5}, {'w', 5}, {'w', 5}, {'a', 3}, {'w', 4}, {'w', 4}, {'w', 4}, {'a', 4}, {'w', 5}, {'w', 5}, {'a', 1}, {'a', 4}};

TEST(WheelArms, SolvedByItsSolutionOnlyOnceTheClueIsSeen) {
    WheelArms w;
    EXPECT_FALSE(w.solved(true));
    for (const auto& [kind, k] : kWheelSolution) {
        if (kind == 'w') w.turn(k);
        if (kind == 'a') {
            ASSERT_NE(w.press(k), WheelArms::Swing::None) << "arm " << k;
            w.land();
        }
    }
    EXPECT_TRUE(w.solved(true));
    EXPECT_FALSE(w.solved(false)) << "the dust's clue not seen";
    for (int p = 17; p <= 20; ++p) EXPECT_EQ(w.picture(p), WheelArms::kEmpty) << "the hub empty";
}

using Step = std::tuple<char, int, int>;  // 's' disc place, 't' disc, 'x' transfer

// Each distinct piece to the other disc through the transfer places, the middle places of disc
// 1's second arm and disc 2's fourth, then both discs turned to the goal.
const std::vector<Step> kDiscSolution = {
    {'s', 1, 8}, {'t', 1, 0}, {'t', 1, 0}, {'t', 1, 0}, {'t', 2, 0}, {'x', 0, 0}, {'s', 2, 12}, {'s', 2, 11},
    {'t', 2, 0}, {'t', 1, 0}, {'t', 1, 0}, {'x', 0, 0}, {'s', 2, 11}, {'s', 1, 6}, {'s', 2, 10}, {'s', 2, 11},
    {'x', 0, 0}, {'s', 2, 11}, {'s', 1, 4}, {'t', 2, 0}, {'t', 2, 0}, {'t', 2, 0}, {'x', 0, 0}, {'s', 2, 11},
    {'t', 2, 0}, {'t', 2, 0}, {'t', 1, 0}, {'t', 1, 0}, {'t', 1, 0}, {'x', 0, 0}, {'s', 1, 5}, {'s', 2, 10},
    {'x', 0, 0}, {'s', 1, 5}, {'s', 2, 12}, {'t', 1, 0}, {'x', 0, 0}, {'s', 1, 5}, {'t', 1, 0}, {'t', 1, 0},
};

void play(TwinDiscs& d, const std::vector<Step>& steps) {
    for (const auto& [kind, disc, place] : steps) {
        if (kind == 's') {
            ASSERT_TRUE(d.slide(disc, place)) << disc << "/" << place;
        }
        if (kind == 't') d.turn(disc);
        if (kind == 'x') {
            ASSERT_NE(d.transfer(), TwinDiscs::Transfer::None);
            d.land();
        }
    }
}

TEST(TwinDiscs, SolvedByItsSolutionOnlyWithTheClue) {
    TwinDiscs d;
    play(d, kDiscSolution);
    EXPECT_TRUE(d.solved(true));
    EXPECT_FALSE(d.solved(false)) << "the plate's clue not seen";
    d.restart();
    EXPECT_FALSE(d.solved(true)) << "a new visit starts from the start pictures";
}

TEST(TwinDiscs, ASlideGoesBackOnlyWhereItCameFromWhenNothingElseIsEmpty) {
    TwinDiscs d;
    EXPECT_FALSE(d.slide(1, 4)) << "an empty place";
    EXPECT_FALSE(d.slide(1, 2)) << "all its neighbours filled";
    EXPECT_FALSE(d.slide(3, 1));
    EXPECT_FALSE(d.slide(1, 13));
    d.turn(1);
    d.turn(1);  // disc 1's first arm: empty, plain, plain
    EXPECT_TRUE(d.slide(1, 2));
    EXPECT_EQ(d.picture(1, 1), 1);
    EXPECT_EQ(d.tempname(), "a2");
    EXPECT_TRUE(d.slide(1, 1)) << "its one empty neighbour is the place it came from";
    EXPECT_EQ(d.picture(1, 2), 1);
    EXPECT_EQ(d.tempname(), "a2") << "kept";
}

// The remembered place has no disc: a slide on disc 1 lets a piece of disc 2 pass its middle.
TEST(TwinDiscs, BothEndsEmptyTheLowerEndUnlessItIsTheRememberedOne) {
    TwinDiscs d;
    play(d, {kDiscSolution.begin(), kDiscSolution.begin() + 13});
    ASSERT_EQ(d.picture(2, 10), 3) << "both ends were empty: the lower";
    TwinDiscs bounce = d;
    play(d, {kDiscSolution.begin() + 13, kDiscSolution.begin() + 16});  // disc 1, then 10 -> 11 -> 12
    EXPECT_EQ(d.picture(2, 12), 3);
    EXPECT_EQ(d.tempname(), "a11");
    ASSERT_TRUE(bounce.slide(2, 10));  // without disc 1's slide "a11" is remembered: back and forth
    ASSERT_TRUE(bounce.slide(2, 11));
    EXPECT_EQ(bounce.picture(2, 10), 3);
}

TEST(TwinDiscs, FourTurnsBringEveryPictureBackAndTheEmptyCountNeverChanges) {
    TwinDiscs d;
    for (int i = 0; i < 4; ++i) d.turn(2);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(d.picture(2, k), TwinDiscs::startPictures(2)[k]);
    play(d, {kDiscSolution.begin(), kDiscSolution.begin() + 20});
    int empty = 0;
    for (int disc : {1, 2})
        for (int k = 1; k <= 12; ++k) empty += d.picture(disc, k) == TwinDiscs::kEmpty;
    EXPECT_EQ(empty, 8);
}

TEST(TapeRecorder, TheOrderSetsTheClueAWrongKeyStartsOver) {
    using P = TapeRecorder::Press;
    struct Case {
        std::vector<const char*> keys;
        bool orderSeen;
        P last;
        const char* stAfter;
    };
    const Case cases[] = {
        {{"S1", "S2", "S3", "S4"}, true, P::Complete, ""},
        {{"S1", "S2", "S5"}, true, P::Wrong, ""},
        {{"S1", "S2"}, true, P::Step, "S1S2"},
        {{"S1"}, false, P::Ignored, ""},
        {{"S2"}, true, P::Wrong, ""},
        {{"S1", "S1"}, true, P::Wrong, ""},
        {{"S7"}, true, P::Wrong, ""},
        {{""}, true, P::Wrong, ""},
    };
    for (const Case& c : cases) {
        TapeRecorder r;
        P last = P::Ignored;
        for (const char* k : c.keys) last = r.press(k, c.orderSeen);
        EXPECT_EQ(last, c.last) << c.keys.size() << " keys";
        EXPECT_EQ(r.st(), c.stAfter);
    }
}

// An entry longer than the answer is wrong, never a read past the answer's end.
TEST(TapeRecorder, AnEntryPastTheAnswerIsWrong) {
    TapeRecorder r;
    EXPECT_EQ(r.press("S1S2S3", true), TapeRecorder::Press::Step);
    EXPECT_EQ(r.press("S4S5", true), TapeRecorder::Press::Wrong);
    EXPECT_EQ(r.st(), "");
}

}  // namespace
}  // namespace wm::levels::level12
