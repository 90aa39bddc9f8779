// Pair matching on a small table: a pair and a three.
#include <gtest/gtest.h>

#include <vector>

#include "kit/puzzles/pair_matching.h"

namespace wm::kit {
namespace {

// Runs short strings of presses through a fresh matcher and checks what the last press reports:
// its kind, the index of the group it completed, and how many presses are still held. Group
// indexes count from 0, and -1 means no group was completed.
constexpr PairGroup kGroups[] = {
    {{"b1", "b2"}, {"l1", nullptr}},
    {{"b3", "b4", "b5"}, {"l2", "l3"}},
};

TEST(PairMatching, PressesFormGroupsInAnyOrderAndStraysStartAgain) {
    struct Case {
        const char* name;
        std::vector<const char*> presses;
        PairPress::Kind last;
        int group;
        int count;
    };
    const Case cases[] = {
        {"the pair", {"b1", "b2"}, PairPress::Matched, 0, 0},
        {"the pair the other way", {"b2", "b1"}, PairPress::Matched, 0, 0},
        {"the three in any order", {"b5", "b3", "b4"}, PairPress::Matched, 1, 0},
        {"two of the three wait", {"b3", "b4"}, PairPress::Waits, -1, 2},
        {"a stray pair waits for a third", {"b1", "b3"}, PairPress::Waits, -1, 2},
        {"as many strays as the largest group miss", {"b1", "b3", "b2"}, PairPress::Missed, -1, 0},
        {"a button twice counts twice", {"b1", "b1", "b2"}, PairPress::Missed, -1, 0},
        {"after a group the next press starts anew", {"b1", "b2", "b4", "b3", "b5"}, PairPress::Matched, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PairMatching m{kGroups};
        PairPress r;
        // Only the last result is kept, so b1 b2 b4 b3 b5 ending in group 1 with count 0 shows
        // that the earlier match left nothing held.
        for (const char* p : c.presses) r = m.press(p);
        EXPECT_EQ(r.kind, c.last);
        EXPECT_EQ(r.group, c.group);
        EXPECT_EQ(m.count(), c.count);
    }
    // The size counts b3, b4 and b5, not the names in the group's second list.
    EXPECT_EQ(PairMatching::size(kGroups[1]), 3);
}

}  // namespace
}  // namespace wm::kit
