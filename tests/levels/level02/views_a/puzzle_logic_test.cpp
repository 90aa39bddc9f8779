// The puzzles of "zoom6", "zoom11" and "zoom19" as logic: what a move does, what it refuses, and
// that their solutions are recognised.
#include <gtest/gtest.h>

#include <vector>

#include "kit/puzzles/ring_turn.h"
#include "kit/puzzles/sliding_tiles.h"
#include "kit/puzzles/tile_swap.h"
#include "levels/level02/tables/puzzles/puzzle_rows.h"
#include "tests/levels/level02/views_a/solutions.h"

namespace wm::levels::level02::test {
namespace {

using RingRotation = kit::RingTurn;

// Gives a fresh puzzle in its start position, so no test sees the turns of another.
RingRotation rings() { return RingRotation{ringPuzzle6().rings}; }

// Place p lands at index p - 1, which is why the tests below subtract 1 from a place number.
std::vector<int> pictures(const RingRotation& r) {
    std::vector<int> out;
    for (int p = 1; p <= r.places(); ++p) out.push_back(r.picture(p));
    return out;
}

TEST(RingRotationTest, ATurnMovesEveryPictureOfItsRingOnePlaceOn) {
    RingRotation r = rings();
    ASSERT_TRUE(r.turn(1));
    const std::vector<int> ring1 = {1, 1, 3, 3, 1, 1, 1, 2, 2, 3, 3, 1};  // the worked turn
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(r.picture(p), ring1[p - 1]) << "place " << p;
    // Place 13 is not on ring 1, so a turn that spilled over into other rings would show here.
    EXPECT_EQ(r.picture(13), 2) << "other rings stay";
    EXPECT_FALSE(r.solved());
}

TEST(RingRotationTest, SharedPlacesMoveWithEitherRing) {
    // ring 2 passes place 6 on to place 28 and place 18 on to place 19; place 1 takes place 30's
    RingRotation r = rings();
    // Taken before the turn, as the expected values are the pictures that the neighbouring places
    // held until then.
    const std::vector<int> before = pictures(r);
    r.turn(2);
    EXPECT_EQ(r.picture(28), before[6 - 1]);
    EXPECT_EQ(r.picture(19), before[18 - 1]);
    EXPECT_EQ(r.picture(1), before[30 - 1]);
    EXPECT_EQ(r.picture(2), before[2 - 1]) << "ring 1's own places stay";
}

TEST(RingRotationTest, AFullRoundOfARingBringsEveryPictureBack) {
    for (int ring : {1, 2, 3}) {
        RingRotation r = rings();
        const std::vector<int> start = pictures(r);
        // Each turn moves a picture one place on, so as many turns as the ring has places lead it
        // back to where it began. The length is read from the ring, so the three may differ.
        const int length = static_cast<int>(r.ring(ring).size());
        for (int i = 0; i < length; ++i) r.turn(ring);
        EXPECT_EQ(pictures(r), start) << "ring " << ring << " of " << length << " places";
    }
}

TEST(RingRotationTest, ASolutionSolvesOnlyAtItsEnd) {
    RingRotation r = rings();
    for (int ring : ringPuzzleSolution()) {
        // Asked before each turn, so a solution with needless turns after the goal fails too.
        EXPECT_FALSE(r.solved());
        ASSERT_TRUE(r.turn(ring));
    }
    EXPECT_TRUE(r.solved());
}

TEST(RingRotationTest, ButtonsOtherThanTheThreeTurnNothing) {
    RingRotation r = rings();
    const std::vector<int> start = pictures(r);
    EXPECT_FALSE(r.turn(0));
    EXPECT_FALSE(r.turn(4));
    // A refused turn must leave the pictures alone as well as return false.
    EXPECT_EQ(pictures(r), start);
}

TEST(SlidingTilesTest, OnlyATileNextToTheEmptyPlaceMoves) {
    kit::SlidingTiles t{slidingTiles11().tiles};  // place 9 is empty; its neighbours are 8, 7, 14, 17, 10, 11, 4, 1
    struct Case {
        int press, target;
    };
    // The target is the place that the pressed tile would move to, or 0 for none. Here 9 is the
    // empty place itself, 2 and 12 do not touch it, and 0 and 18 lie outside places 1 to 17.
    const Case cases[] = {{9, 0}, {8, 9}, {1, 9}, {17, 9}, {2, 0}, {12, 0}, {0, 0}, {18, 0}};
    for (const Case& c : cases) EXPECT_EQ(t.target(c.press), c.target) << "press " << c.press;
    EXPECT_FALSE(t.move(2));
    ASSERT_TRUE(t.move(8));
    // The tile with picture 2 went from 8 to 9 and left picture 1, the empty one, behind.
    EXPECT_EQ(t.picture(9), 2);
    EXPECT_EQ(t.picture(8), 1);
    EXPECT_EQ(t.target(9), 8) << "now the tile at 9 can go back";
}

TEST(SlidingTilesTest, A38MoveSolutionSolvesOnlyAtItsEnd) {
    const std::vector<int>& presses = slidingTilesSolution();
    kit::SlidingTiles t{slidingTiles11().tiles};
    for (size_t i = 0; i < presses.size(); ++i) {
        // Checked before each press, so the goal may not turn up early; i is the number of moves
        // made so far.
        EXPECT_FALSE(t.solved()) << "solved early, after " << i;
        ASSERT_TRUE(t.move(presses[i])) << "move " << i;
    }
    EXPECT_TRUE(t.solved());
}

TEST(NeighbourTileSwapTest, TheDesignsFourteenSwapsSolve) {
    kit::TileSwap s{tileSwap19().tiles};
    // The order within a pair matters: the first place must hold a piece, and the second must be
    // on the first one's list.
    for (const auto& [first, second] : tileSwapSolution()) {
        EXPECT_FALSE(s.solved());
        ASSERT_TRUE(s.swap(first, second)) << first << " with " << second;
    }
    EXPECT_TRUE(s.solved());
}

TEST(NeighbourTileSwapTest, SwapsGoOnlyFromAPieceToAPlaceOnItsList) {
    kit::TileSwap s{tileSwap19().tiles};  // pieces on 1 to 4, the rest empty
    struct Case {
        int first, second;
        bool swaps;
    };
    const Case cases[] = {
        {1, 5, true},    // the pieces of 1 to 4 leave by place 5
        {5, 1, false},   // place 5 is empty: it cannot start a swap
        {1, 1, false},   // the same place twice
        {1, 6, false},   // not on 1's list
        {0, 5, false}, {1, 13, false},
    };
    // canSwap only asks, so all cases are judged against the same start position.
    for (const Case& c : cases) EXPECT_EQ(s.canSwap(c.first, c.second), c.swaps) << c.first << ", " << c.second;
    ASSERT_TRUE(s.swap(1, 5));
    // Place 5 holds a piece by now, so this refusal comes from its list and not from emptiness,
    // unlike the same pair in the cases above.
    EXPECT_FALSE(s.canSwap(5, 1)) << "places 1 to 4 are on no list: once empty, they stay so";
    EXPECT_TRUE(s.isEmpty(1));
    EXPECT_FALSE(s.swap(2, 6));
    // The refused swap left place 2 with its start picture.
    EXPECT_EQ(s.picture(2), 3);
}

}  // namespace
}  // namespace wm::levels::level02::test
