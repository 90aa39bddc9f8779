// Level 7's tables: every flag once, the labels it binds, the items and the rules' reach.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "levels/level07/tables/dial_locks.h"
#include "levels/level07/tables/level_tables.h"

namespace wm::levels::level07 {
namespace {

TEST(Level7Tables, HoldEveryFlagOnceAndEveryLabelTheClassBinds) {
    // The set drops duplicates, so equal sizes of list and set mean that no flag is listed twice.
    // It also compares names by their text, not by pointer.
    std::set<std::string> flags(progressFlags().begin(), progressFlags().end());
    EXPECT_EQ(progressFlags().size(), 125u);
    EXPECT_EQ(flags.size(), 125u);
    EXPECT_TRUE(flags.count("puzzle_solved50"));
    EXPECT_FALSE(flags.count("puzzlesolved50"));
    int labels = 0;
    // A row whose first is 0 stands for a single label. Any other row counts both ends, so 3 to 7
    // gives 5.
    for (const kit::LabelRange& r : labelTable()) labels += r.first ? r.last - r.first + 1 : 1;
    EXPECT_EQ(labels, 75);
    ASSERT_EQ(strInventoryObject().size(), 40u);
    EXPECT_STREQ(strInventoryObject()[9].name, "screw driver");
    EXPECT_EQ(strInventoryObject()[39].takenFlag, nullptr) << "nothing hands picture 39 out";
    for (size_t k = 1; k < 39; ++k)
        EXPECT_EQ(strInventoryObject()[k].takenFlag, "obj" + std::to_string(k) + "_taken");
}

TEST(Level7Tables, RulesAndLocksNameOnlyFlagsTheLevelKeeps) {
    std::set<std::string> flags(progressFlags().begin(), progressFlags().end());
    // A rule may have a hit flag, a socket, both or neither, so each part is checked on its own.
    for (const kit::DropRule& r : dropRules()) {
        if (r.hitFlag) {
            EXPECT_TRUE(flags.count(r.hitFlag)) << r.hitFlag;
        }
        if (!r.socket) continue;
        EXPECT_TRUE(flags.count(r.socket->solvedFlag)) << r.socket->solvedFlag;
        for (int k = 0; k < r.socket->holes; ++k) EXPECT_TRUE(flags.count(r.socket->holeFlags[k])) << r.scene;
    }
    for (const DialLockRow& l : dialLocks()) {
        EXPECT_TRUE(flags.count(l.solvedFlag) && flags.count(l.clueFlag)) << l.view;
        // The answer holds one entry more than there are dials: a lock of 4 dials needs 5.
        EXPECT_EQ(static_cast<int>(l.answer.size()), l.dials + 1) << l.view;
    }
    for (const kit::ConsumptionRule& c : consumptionRules())
        for (const char* f : c.flags)
            if (f) {
                // Null entries in a rule's flag list are skipped, so only real names are looked
                // up.
                EXPECT_TRUE(flags.count(f)) << f;
            }
}

}  // namespace
}  // namespace wm::levels::level07
