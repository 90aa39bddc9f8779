// The tile swap on small tables: one where any two places swap, one with swap lists and an empty
// picture, whose goal looks at some places only.
#include <gtest/gtest.h>

#include <vector>

#include "kit/puzzles/tile_swap.h"

namespace wm::kit {
namespace {

constexpr int kStart[] = {0, 3, 1, 2};
constexpr int kGoal[] = {0, 1, 2, 3};
constexpr SwapTable kAnyTwo{kStart, kGoal, {}, 0};

// Places 1 and 2 hold pieces; 3 and 4 are empty (picture 1). 1 may go to 3, 3 to 4; 2 to 4.
constexpr int kListStart[] = {0, 2, 3, 1, 1};
constexpr int kListGoal[] = {0, 0, 0, 3, 2};
constexpr PlaceList kLists[] = {{}, {3}, {4}, {4}, {}};
constexpr SwapTable kListed{kListStart, kListGoal, kLists, 1};

std::vector<int> pictures(const TileSwap& s) {
    std::vector<int> v;
    for (int p = 1; p <= s.places(); ++p) v.push_back(s.picture(p));
    return v;
}

TEST(TileSwap, WhichPairsMaySwap) {
    struct Case {
        const char* name;
        const SwapTable* table;
        int first, second;
        bool swaps;
    };
    const Case cases[] = {
        {"any two", &kAnyTwo, 1, 3, true},
        {"either way round", &kAnyTwo, 3, 1, true},
        {"not a place with itself", &kAnyTwo, 2, 2, false},
        {"not off the table", &kAnyTwo, 1, 4, false},
        {"nor place 0", &kAnyTwo, 0, 1, false},
        {"a piece to a place on its list", &kListed, 1, 3, true},
        {"not the other way round", &kListed, 3, 1, false},
        {"not off its list", &kListed, 1, 4, false},
        {"an empty place starts nothing", &kListed, 3, 4, false},
        {"a place listed by none", &kListed, 4, 2, false},
    };
    for (const Case& c : cases) {
        TileSwap s{*c.table};
        EXPECT_EQ(s.canSwap(c.first, c.second), c.swaps) << c.name;
        const std::vector<int> before = pictures(s);
        EXPECT_EQ(s.swap(c.first, c.second), c.swaps) << c.name;
        if (!c.swaps) {
            EXPECT_EQ(pictures(s), before) << c.name;
        }
    }
}

TEST(TileSwap, SolvedWhenThePlacesLookedAtShowTheirGoal) {
    TileSwap any{kAnyTwo};
    EXPECT_FALSE(any.solved());
    ASSERT_TRUE(any.swap(1, 2));
    EXPECT_EQ(pictures(any), (std::vector<int>{1, 3, 2}));
    ASSERT_TRUE(any.swap(2, 3));
    EXPECT_TRUE(any.solved());
    any.reset();
    EXPECT_EQ(pictures(any), (std::vector<int>{3, 1, 2}));

    TileSwap listed{kListed};
    ASSERT_TRUE(listed.swap(2, 4));  // piece 3 to place 4
    ASSERT_TRUE(listed.swap(1, 3));  // piece 2 to place 3; place 1 stays empty for good
    EXPECT_FALSE(listed.solved());
    ASSERT_TRUE(listed.swap(3, 4));
    EXPECT_EQ(pictures(listed), (std::vector<int>{1, 1, 3, 2}));
    EXPECT_TRUE(listed.solved()) << "places 1 and 2 are not looked at";
    EXPECT_FALSE(listed.canSwap(1, 3));
}

}  // namespace
}  // namespace wm::kit
