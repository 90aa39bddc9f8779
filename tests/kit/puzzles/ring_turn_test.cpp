// The ring turn on a small table: two rings that share places 1 and 4.
#include <gtest/gtest.h>

#include <vector>

#include "kit/puzzles/ring_turn.h"

namespace wm::kit {
namespace {

// Plays turns on a six-place table and compares every picture with a list worked out by hand.
// Index 0 of the start and goal is filler, as places and rings both count from 1. The rings cross
// at places 1 and 4, so a turn of one changes what the other carries next, and the order of turns
// matters.
constexpr int kStart[] = {0, 1, 2, 2, 1, 2, 2};
constexpr int kGoal[] = {0, 2, 1, 2, 1, 2, 2};
constexpr int kRingA[] = {1, 2, 3, 4};
// The list's order gives the direction: 4 goes to 5, 5 to 6, 6 to 1, and the last, 1, comes round
// to 4.
constexpr int kRingB[] = {4, 5, 6, 1};
constexpr std::span<const int> kRings[] = {kRingA, kRingB};
constexpr RingTable kTable{kStart, kGoal, kRings};

std::vector<int> pictures(const RingTurn& r) {
    std::vector<int> v;
    for (int p = 1; p <= r.places(); ++p) v.push_back(r.picture(p));
    return v;
}

TEST(RingTurn, TurnsMovePicturesAlongTheRingAndShareTheCommonPlaces) {
    struct Case {
        const char* name;
        std::vector<int> turns;
        std::vector<int> pictures;  // places 1 to 6 after
        bool turned;                // the last turn was taken
    };
    const Case cases[] = {
        {"nothing yet", {}, {1, 2, 2, 1, 2, 2}, true},
        {"ring 1: the last comes round to the first", {1}, {1, 1, 2, 2, 2, 2}, true},
        {"ring 2 carries place 4 on to 5 and 1 to 4", {2}, {2, 2, 2, 1, 1, 2}, true},
        {"both rings", {1, 2}, {2, 1, 2, 1, 2, 2}, true},
        {"a full round of a ring comes back", {1, 1, 1, 1}, {1, 2, 2, 1, 2, 2}, true},
        {"a ring off the table turns nothing", {3}, {1, 2, 2, 1, 2, 2}, false},
        {"nor does ring 0", {0}, {1, 2, 2, 1, 2, 2}, false},
    };
    for (const Case& c : cases) {
        RingTurn r{kTable};
        // Starts true so that the case without turns passes its check.
        bool turned = true;
        for (int t : c.turns) turned = r.turn(t);
        EXPECT_EQ(pictures(r), c.pictures) << c.name;
        EXPECT_EQ(turned, c.turned) << c.name;
    }
}

TEST(RingTurn, SolvedOnlyOnTheGoalAndResetGoesBackToTheStart) {
    RingTurn r{kTable};
    EXPECT_FALSE(r.solved());
    r.turn(1);
    EXPECT_FALSE(r.solved());
    // Ring 1 gave 1 1 2 2 2 2; ring 2 now makes it 2 1 2 1 2 2, which is the goal.
    r.turn(2);
    EXPECT_TRUE(r.solved());
    r.turn(2);  // one turn more breaks it
    EXPECT_FALSE(r.solved());
    RingTurn s{kTable};
    s.turn(2);
    s.turn(2);
    EXPECT_EQ(pictures(s), (std::vector<int>{2, 2, 2, 2, 1, 1}));
    EXPECT_FALSE(s.solved());
    s.reset();
    EXPECT_EQ(pictures(s), (std::vector<int>{1, 2, 2, 1, 2, 2}));
    EXPECT_EQ(s.picture(0), 0);
    EXPECT_EQ(s.picture(7), 0);
}

TEST(RingTurn, ARingNamingAPlaceOffTheTableIsRefused) {
    static constexpr int kBad[] = {1, 9};
    static constexpr std::span<const int> kBadRings[] = {kBad};
    const RingTable bad{kStart, kGoal, kBadRings};
    RingTurn r{bad};
    EXPECT_FALSE(r.turn(1));
    // Place 1 is on the table and only 9 is not, so unchanged pictures show that the ring is
    // refused whole, not turned in part.
    EXPECT_EQ(pictures(r), (std::vector<int>{1, 2, 2, 1, 2, 2}));
}

}  // namespace
}  // namespace wm::kit
