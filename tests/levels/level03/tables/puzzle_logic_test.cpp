// The rules of the four puzzles on their tables: what moves, what is refused, and that the
// goal can be reached from the start.
#include <gtest/gtest.h>

#include <vector>

#include "kit/puzzles/ring_turn.h"
#include "kit/puzzles/sequence_entry.h"
#include "kit/puzzles/sliding_tiles.h"
#include "kit/puzzles/tile_swap.h"
#include "levels/level03/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level03 {
namespace {

// A pipe's other end in zoom56's row, or 0.
int otherEnd(int place) {
    // A pipe is listed once but works from both ends, so each row is tried both ways: 1 gives 17,
    // and 22 gives 7.
    for (const kit::RingPipe& p : rings56().pipes) {
        if (p.a == place) return p.b;
        if (p.b == place) return p.a;
    }
    return 0;
}

TEST(TileSwap16, NeighboursAreListedBothWaysAndOnlyTheySwap) {
    const kit::TileSwap t{tileSwap16().tiles};
    const int tiles = t.places();
    ASSERT_EQ(tiles, 10);
    // The table lists the partners of each place separately, so a pair entered under only one of
    // its two places would show up here as a mismatch.
    for (int a = 1; a <= tiles; ++a)
        for (int b = 1; b <= tiles; ++b) EXPECT_EQ(t.canSwap(a, b), t.canSwap(b, a)) << a << " " << b;
    EXPECT_TRUE(t.canSwap(1, 9));
    EXPECT_TRUE(t.canSwap(5, 10));
    EXPECT_FALSE(t.canSwap(1, 1)) << "the first tile clicked twice";
    EXPECT_FALSE(t.canSwap(1, 5));
    // Places run from 1 to 10. Numbers just outside, 0 and 11, must be refused like any pair that
    // isn't listed.
    EXPECT_FALSE(t.canSwap(0, 1));
    EXPECT_FALSE(t.canSwap(10, 11));
}

TEST(TileSwap16, ElevenSwapsSolveTheStart) {
    kit::TileSwap t{tileSwap16().tiles};
    EXPECT_FALSE(t.solved());
    // These are pairs of places, and the order counts: 1-9, 1-2 and 1-8 each come twice, moving
    // different tiles through place 1.
    const std::pair<int, int> swaps[] = {{1, 2}, {1, 9}, {1, 8}, {5, 6},  {4, 5}, {7, 8},
                                         {9, 10}, {1, 9}, {1, 2}, {1, 8}, {2, 3}};
    for (auto [a, b] : swaps) ASSERT_TRUE(t.swap(a, b));
    EXPECT_TRUE(t.solved());
}

TEST(Slide50, ThePictureTakesTheFirstEmptyNeighbourButNotTheCellJustLeft) {
    kit::SlidingTiles s{slide50().tiles};
    EXPECT_EQ(s.target(13), 9) << "N9 is the first empty cell of N13's list";
    // The picture goes from 13 to 9, which leaves 13 empty. From now on 13 is the cell just left,
    // and the next two checks depend on it.
    ASSERT_TRUE(s.move(13));
    {
        const kit::SlidingTiles saved = s;
        EXPECT_EQ(saved.target(17), 16) << "N13 was left by the last move";
    }
    // Avoiding the cell just left is only a preference: 17 has 16 to go to instead, while 9 has
    // nowhere else and may go back to 13.
    EXPECT_EQ(s.target(9), 13) << "the one empty neighbour, the cell just left, takes it back";
    ASSERT_TRUE(s.move(9));
    // A target of 0 means that nothing moves, whether the cell is hemmed in or has no picture.
    EXPECT_EQ(s.target(1), 0) << "no empty neighbour";
    EXPECT_EQ(s.target(16), 0) << "an empty cell moves nothing";
}

TEST(Slide50, TheRouteOfTheWalkthroughSolvesIt) {
    // The route lists the cells clicked, not where their pictures go; target picks that. Changing
    // the order of a neighbour list can therefore send a picture elsewhere and break the route
    // many steps later.
    const int route[] = {12, 7,  1,  13, 16, 19, 17, 2,  8,  3,  9,  18, 14, 10, 4,  3,  14, 10, 4,  15, 10,
                         14, 17, 14, 18, 13, 12, 7,  1,  2,  7,  8,  13, 16, 12, 8,  2,  3,  9,  13, 8,  3,
                         9,  20, 21, 23, 14, 18, 20, 17, 13, 9,  14, 15, 11, 6,  5,  10, 15, 11, 10, 14, 18,
                         15, 10, 14, 15, 11, 5,  10, 15, 14, 17, 20, 18, 14, 17, 20, 21, 22, 21, 23, 22};
    kit::SlidingTiles s{slide50().tiles};
    for (int cell : route) ASSERT_TRUE(s.move(cell)) << "cell " << cell;
    EXPECT_TRUE(s.solved());
    // A fresh board is not solved, so the result above comes from the route.
    EXPECT_FALSE(kit::SlidingTiles{slide50().tiles}.solved());
}

// zoom55's answer on the kit's sequence entry.
TEST(Sequence55, OnlyN1ToN4InOrderCompletesTheEntry) {
    struct Case {
        std::vector<const char*> presses;
        const char* entry;
    };
    // A wrong press clears the entry and doesn't count as a first press: after n1, n2, n1 the
    // entry is empty, and a following n2 is wrong again. After a wrong n3, though, n1 and n2 are
    // taken as usual. A press past the end clears a complete entry too, so it has to be read
    // before then.
    const Case cases[] = {
        {{"n1", "n2", "n3", "n4"}, "n1n2n3n4"},
        {{"n1", "n2", "n1"}, ""},
        {{"n1", "n2", "n1", "n2"}, ""},  // the wrong press starts no new entry
        {{"n2"}, ""},
        {{"n1", "n2", "n3", "n4", "n1"}, ""},  // past the end
        {{"n3", "n1", "n2"}, "n1n2"},
    };
    for (const Case& c : cases) {
        kit::SequenceEntry entry(sequence55().answer, sequence55().buttonStem);
        for (const char* p : c.presses) entry.press(p);
        EXPECT_EQ(entry.entered(), c.entry);
    }
}

TEST(Rings56, ATurnMovesEveryPlaceOfItsRingOnlyAndAPipeExchangesItsEnds) {
    kit::RingTurn p{rings56().rings};
    ASSERT_TRUE(p.turn(1));
    // A turn moves pictures one place on, and the last place of the ring feeds the first: 8 comes
    // round to place 1, and 1 goes on to place 2.
    EXPECT_EQ(p.picture(1), 8);
    EXPECT_EQ(p.picture(2), 1);
    EXPECT_EQ(p.picture(9), 1) << "the other ring stays";
    EXPECT_EQ(p.picture(17), rings56().empty);
    EXPECT_EQ(otherEnd(1), 17);
    EXPECT_EQ(otherEnd(22), 7);
    EXPECT_EQ(otherEnd(2), 0) << "no pipe at i2";
}

TEST(Rings56, SendingEachPictureDownItsPipeSolvesIt) {
    kit::RingTurn p{rings56().rings};
    auto turns = [&](int ring, int n) {
        for (int i = 0; i < n; ++i) p.turn(ring);
    };
    auto send = [&](int place) {
        // Both the other end and the picture are read before the first show, which overwrites
        // place. The place given must have a pipe, since otherEnd would otherwise return 0.
        const int other = otherEnd(place), picture = p.picture(place);
        p.show(place, p.picture(other));
        p.show(other, picture);
    };
    // Each turn also carries along the gaps left by earlier sends, so the numbers of turns fit
    // only this order. Ring 1 empties through its three pipes first, which is not yet enough; ring
    // 2 then does the same.
    turns(1, 4), send(1), turns(1, 3), send(5), turns(1, 5), send(7);
    EXPECT_FALSE(p.solved());
    send(9), turns(2, 6), send(11), turns(2, 1), send(13);
    EXPECT_TRUE(p.solved());
}

}  // namespace
}  // namespace wm::levels::level03
