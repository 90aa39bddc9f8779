// The rules of the four puzzles on their tables: what moves, what is refused, and that the
// goal can be reached from the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "kit/puzzles/sequence_entry.h"
#include "levels/level03/tables/puzzles/puzzle_logic.h"
#include "levels/level03/tables/puzzles/puzzle_rows.h"
#include "levels/level03/tables/puzzles/puzzle_tables.h"

namespace wm::levels::level03 {
namespace {

template <size_t N>
std::array<int, N> from(std::span<const int> s) {
    std::array<int, N> a{};
    std::copy(s.begin(), s.end(), a.begin());
    return a;
}

TEST(TileSwap16, NeighboursAreListedBothWaysAndOnlyTheySwap) {
    for (int a = 1; a <= kSwapTiles; ++a)
        for (int b = 1; b <= kSwapTiles; ++b) EXPECT_EQ(tilesSwap(a, b), tilesSwap(b, a)) << a << " " << b;
    EXPECT_TRUE(tilesSwap(1, 9));
    EXPECT_TRUE(tilesSwap(5, 10));
    EXPECT_FALSE(tilesSwap(1, 1)) << "the first tile clicked twice";
    EXPECT_FALSE(tilesSwap(1, 5));
    EXPECT_FALSE(tilesSwap(0, 1));
    EXPECT_FALSE(tilesSwap(10, 11));
}

TEST(TileSwap16, ElevenSwapsSolveTheStart) {
    auto p = from<kSwapTiles + 1>(arrs2());
    EXPECT_FALSE(tilesSolved(p));
    const std::pair<int, int> swaps[] = {{1, 2}, {1, 9}, {1, 8}, {5, 6},  {4, 5}, {7, 8},
                                         {9, 10}, {1, 9}, {1, 2}, {1, 8}, {2, 3}};
    for (auto [a, b] : swaps) {
        ASSERT_TRUE(tilesSwap(a, b));
        std::swap(p[a], p[b]);
    }
    EXPECT_TRUE(tilesSolved(p));
}

TEST(Slide50, ThePictureTakesTheFirstEmptyNeighbourButNotTheCellJustLeft) {
    auto f = from<kSlideCells + 1>(arr1z50());
    auto move = [&](int cell, int& last) {
        const int to = slideTarget(f, cell, last);
        if (to) {
            f[to] = f[cell];
            f[cell] = kSlideEmpty;
            last = cell;
        }
        return to;
    };
    int last = 0;
    EXPECT_EQ(move(13, last), 9) << "N9 is the first empty cell of N13's list";
    {
        auto saved = f;
        int l = last;
        EXPECT_EQ(move(17, l), 16) << "N13 was left by the last move";
        f = saved;
    }
    EXPECT_EQ(move(9, last), 13) << "the one empty neighbour, the cell just left, takes it back";
    EXPECT_EQ(slideTarget(f, 1, last), 0) << "no empty neighbour";
    EXPECT_EQ(slideTarget(f, 16, last), 0) << "an empty cell moves nothing";
}

TEST(Slide50, TheRouteOfTheWalkthroughSolvesIt) {
    const int route[] = {12, 7,  1,  13, 16, 19, 17, 2,  8,  3,  9,  18, 14, 10, 4,  3,  14, 10, 4,  15, 10,
                         14, 17, 14, 18, 13, 12, 7,  1,  2,  7,  8,  13, 16, 12, 8,  2,  3,  9,  13, 8,  3,
                         9,  20, 21, 23, 14, 18, 20, 17, 13, 9,  14, 15, 11, 6,  5,  10, 15, 11, 10, 14, 18,
                         15, 10, 14, 15, 11, 5,  10, 15, 14, 17, 20, 18, 14, 17, 20, 21, 22, 21, 23, 22};
    auto f = from<kSlideCells + 1>(arr1z50());
    int last = 0;
    for (int cell : route) {
        const int to = slideTarget(f, cell, last);
        ASSERT_NE(to, 0) << "cell " << cell;
        f[to] = f[cell];
        f[cell] = kSlideEmpty;
        last = cell;
    }
    EXPECT_TRUE(slideSolved(f));
    EXPECT_FALSE(slideSolved(from<kSlideCells + 1>(arr1z50())));
}

// zoom55's answer on the kit's sequence entry.
TEST(Sequence55, OnlyN1ToN4InOrderCompletesTheEntry) {
    struct Case {
        std::vector<const char*> presses;
        const char* entry;
    };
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
    auto p = from<kRingPlaces + 1>(array4());
    turnRing(p, 0);
    EXPECT_EQ(p[1], 8);
    EXPECT_EQ(p[2], 1);
    EXPECT_EQ(p[9], 1) << "the other ring stays";
    EXPECT_EQ(p[17], kRingEmpty);
    EXPECT_EQ(pipeOtherEnd(1), 17);
    EXPECT_EQ(pipeOtherEnd(22), 7);
    EXPECT_EQ(pipeOtherEnd(2), 0) << "no pipe at i2";
}

TEST(Rings56, SendingEachPictureDownItsPipeSolvesIt) {
    auto p = from<kRingPlaces + 1>(array4());
    auto turns = [&](int ring, int n) {
        for (int i = 0; i < n; ++i) turnRing(p, ring);
    };
    auto send = [&](int place) { std::swap(p[place], p[pipeOtherEnd(place)]); };
    turns(0, 4), send(1), turns(0, 3), send(5), turns(0, 5), send(7);
    EXPECT_FALSE(ringsSolved(p));
    send(9), turns(1, 6), send(11), turns(1, 1), send(13);
    EXPECT_TRUE(ringsSolved(p));
}

}  // namespace
}  // namespace wm::levels::level03
