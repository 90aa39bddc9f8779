// Sliding tiles on a small table: a row of three places over a row of three, place 6 empty at the
// start; neighbours are tried in their list's order.
#include <gtest/gtest.h>

#include <vector>

#include "kit/puzzles/sliding_tiles.h"

namespace wm::kit {
namespace {

constexpr int kStart[] = {0, 2, 3, 4, 5, 6, 1};
constexpr int kGoal[] = {0, 2, 3, 4, 5, 1, 6};
constexpr PlaceList kNeighbours[] = {{}, {2, 4}, {1, 3, 5}, {2, 6}, {1, 5}, {4, 2, 6}, {3, 5}};
constexpr SlideTable kTable{kStart, kGoal, kNeighbours, 1};

std::vector<int> pictures(const SlidingTiles& t) {
    std::vector<int> v;
    for (int p = 1; p <= t.places(); ++p) v.push_back(t.picture(p));
    return v;
}

TEST(SlidingTiles, OnlyATileNextToTheEmptyPlaceMovesIntoIt) {
    struct Case {
        const char* name;
        std::vector<int> presses;
        int press;
        int target;  // of the last press, before it
        bool moves;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"a neighbour of the empty place", {}, 5, 6, true, {2, 3, 4, 5, 1, 6}},
        {"from above", {}, 3, 6, true, {2, 3, 1, 5, 6, 4}},
        {"no empty neighbour", {}, 1, 0, false, {2, 3, 4, 5, 6, 1}},
        {"the empty place itself", {}, 6, 0, false, {2, 3, 4, 5, 6, 1}},
        {"off the board", {}, 7, 0, false, {2, 3, 4, 5, 6, 1}},
        {"place 0", {}, 0, 0, false, {2, 3, 4, 5, 6, 1}},
        {"back again", {5}, 6, 5, true, {2, 3, 4, 5, 6, 1}},
        {"the empty place wanders", {5, 2}, 1, 2, true, {1, 2, 4, 5, 3, 6}},
    };
    for (const Case& c : cases) {
        SlidingTiles t{kTable};
        for (int p : c.presses) ASSERT_TRUE(t.move(p)) << c.name;
        EXPECT_EQ(t.target(c.press), c.target) << c.name;
        EXPECT_EQ(t.move(c.press), c.moves) << c.name;
        EXPECT_EQ(pictures(t), c.after) << c.name;
    }
}

TEST(SlidingTiles, TheFirstEmptyNeighbourOnTheListWins) {
    // two empty places: place 5 lists 4 before 6
    constexpr int kTwoEmpty[] = {0, 2, 3, 4, 1, 5, 1};
    const SlideTable table{kTwoEmpty, kGoal, kNeighbours, 1};
    SlidingTiles t{table};
    EXPECT_EQ(t.target(5), 4);
}

TEST(SlidingTiles, AListNamingAPlaceOffTheBoardNeverLeadsThere) {
    // the empty place is picture 0 here, as a place off the board reads
    constexpr int kZeroEmpty[] = {0, 2, 0};
    constexpr PlaceList kOff[] = {{}, {9, -1, 2}, {1}};
    const SlideTable table{kZeroEmpty, kZeroEmpty, kOff, 0};
    SlidingTiles t{table};
    EXPECT_EQ(t.target(1), 2);
    ASSERT_TRUE(t.move(1));
    EXPECT_EQ(pictures(t), (std::vector<int>{0, 2}));
}

TEST(SlidingTiles, SolvedOnlyOnTheGoalAndResetGoesBackToTheStart) {
    SlidingTiles t{kTable};
    EXPECT_FALSE(t.solved());
    ASSERT_TRUE(t.move(5));
    EXPECT_TRUE(t.solved());
    ASSERT_TRUE(t.move(4));
    EXPECT_FALSE(t.solved());
    t.reset();
    EXPECT_EQ(pictures(t), (std::vector<int>{2, 3, 4, 5, 6, 1}));
}

}  // namespace
}  // namespace wm::kit

namespace wm::kit {
namespace {

// A board with two empty places (picture 9): the player picks which linked empty place a tile
// moves to.
constexpr int kTwoEmptyStart[] = {0, 1, 9, 9, 2};
constexpr int kTwoEmptyGoal[] = {0, 9, 1, 9, 2};
constexpr PlaceList kChain[] = {{}, {2}, {1, 3}, {2, 4}, {3}};
constexpr SlideTable kTwoEmpty{kTwoEmptyStart, kTwoEmptyGoal, kChain, 9};

TEST(SlidingTiles, MoveToTakesOnlyALinkedEmptyPlace) {
    struct Case {
        const char* name;
        int from, to;
        bool moves;
    };
    const Case cases[] = {
        {"a linked empty place", 1, 2, true},   {"an empty place not linked", 1, 3, false},
        {"from the far end", 4, 3, true},           {"a tile onto a tile", 1, 4, false},
        {"from an empty place", 2, 3, false},   {"off the board", 1, 5, false},
        {"onto itself", 1, 1, false},
    };
    for (const Case& c : cases) {
        SlidingTiles t(kTwoEmpty);
        EXPECT_EQ(t.moveTo(c.from, c.to), c.moves) << c.name;
        if (!c.moves) {
            EXPECT_EQ(t.picture(1), 1) << c.name;
        }
    }
    SlidingTiles t(kTwoEmpty);
    EXPECT_TRUE(t.moveTo(1, 2));
    EXPECT_TRUE(t.solved());
}

}  // namespace
}  // namespace wm::kit

namespace wm::kit {
namespace {

// Place 2 lies between 1 and 3; both start empty but 1's neighbour.
constexpr int kLineStart[] = {0, 1, 5, 5};
constexpr PlaceList kLine[] = {{}, {2}, {1, 3}, {2}};

TEST(SlidingTiles, AvoidingTheCellLastLeftSkipsItUnlessItIsTheOneEmptyNeighbour) {
    for (const bool avoids : {false, true}) {
        SlidingTiles t{{.start = kLineStart, .goal = kLineStart, .neighbours = kLine, .empty = 5, .avoidsLastLeft = avoids}};
        ASSERT_TRUE(t.move(1));
        EXPECT_EQ(t.lastLeft(), 1);
        EXPECT_EQ(t.target(2), avoids ? 3 : 1) << "avoids " << avoids;
        ASSERT_TRUE(t.move(2));
        const int back = avoids ? 3 : 1;  // where the tile now stands
        EXPECT_EQ(t.target(back), 2) << "the cell just left is its one empty neighbour";
        t.reset();
        EXPECT_EQ(t.lastLeft(), 2) << "the cell left outlasts a reset";
        t.forget();
        EXPECT_EQ(t.lastLeft(), 0);
    }
}

}  // namespace
}  // namespace wm::kit
