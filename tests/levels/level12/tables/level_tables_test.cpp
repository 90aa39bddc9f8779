// Level 12's labels, items, flags, close-ups, rules and locks hold together: nothing that points
// at a label, item or flag the level does not have, and every flag the tables set is saved.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "kit/navigation/dispatch_form.h"
#include "levels/level12/tables/dial_locks.h"
#include "levels/level12/tables/level_tables.h"

namespace wm::levels::level12 {
namespace {

// Expands the label ranges into single labels. A range whose last is 0 stands for its bare stem;
// otherwise both ends count, so stem "zoom" from 1 to 3 gives zoom1, zoom2 and zoom3.
std::set<std::string> labels() {
    std::set<std::string> all;
    for (const kit::LabelRange& r : labelTable()) {
        if (r.last == 0) {
            all.insert(r.stem);
            continue;
        }
        for (int k = r.first; k <= r.last; ++k) all.insert(r.stem + std::to_string(k));
    }
    return all;
}

// As a set this drops repeats, so a size below that of progressFlags() reveals a flag listed
// twice.
std::set<std::string> flags() { return {progressFlags().begin(), progressFlags().end()}; }

TEST(Level12Tables, SixtyThreeLabelsAndOneHundredAndEightFlagsEachOnce) {
    EXPECT_EQ(labels().size(), 63u);
    EXPECT_EQ(flags().size(), progressFlags().size()) << "a flag listed twice";
    EXPECT_EQ(progressFlags().size(), 108u);
}

TEST(Level12Tables, ItemsAreToldApartByPictureNotByName) {
    const auto items = strInventoryObject();
    ASSERT_EQ(items.size(), 44u);
    // Several items have the same name, so tables and tests must refer to an item by its index.
    for (int k : {7, 12, 31, 37}) EXPECT_STREQ(items[k].name, "key");
    for (int k : {8, 13, 17, 18}) EXPECT_STREQ(items[k].name, "symbol");
    EXPECT_STREQ(items[40].name, "Symbol");
    EXPECT_STREQ(items[2].name, "hammer Wood");
    EXPECT_EQ(items[32].takenFlag, nullptr) << "no pick-up gives the toy";
    std::set<std::string> taken;
    for (const kit::ItemInfo& i : items.subspan(1))
        if (i.takenFlag) {
            // The insert fails when two items share a taken flag, since picking up one would then
            // mark the other as taken too.
            EXPECT_TRUE(taken.insert(i.takenFlag).second) << i.takenFlag;
            EXPECT_TRUE(flags().count(i.takenFlag)) << i.takenFlag;
            EXPECT_TRUE(labels().count(i.scene)) << i.scene;
        }
    // Entries 1 to 43 less the toy at 32 leave 42, so every other item has a taken flag of its
    // own.
    EXPECT_EQ(taken.size(), 42u);
}

TEST(Level12Tables, EveryFlagTheRulesLocksAndHooksNameIsSaved) {
    const std::set<std::string> saved = flags();
    // Null means that a row names no flag, which is allowed. A null also never reaches the failure
    // messages below, as they are streamed only when the check fails.
    auto known = [&](const char* f) { return f == nullptr || saved.count(f) > 0; };
    for (const kit::DropRule& r : dropRules()) {
        EXPECT_TRUE(labels().count(r.scene)) << r.scene;
        EXPECT_TRUE(known(r.hitFlag)) << r.hitFlag;
        for (const char* g : r.gates) EXPECT_TRUE(known(g)) << g;
        if (const kit::PieceSocket* s = r.socket) {
            EXPECT_TRUE(known(s->solvedFlag));
            // A socket saves one flag for each hole, numbered from 1: stem "winkhit" with four
            // holes needs winkhit1 to winkhit4.
            for (int k = 1; k <= s->holes; ++k) EXPECT_TRUE(saved.count(s->flagStem + std::to_string(k)));
        }
    }
    for (const kit::ConsumptionRule& c : consumptionRules())
        for (const char* f : c.flags) EXPECT_TRUE(known(f)) << f;
    for (const DialLockRow& l : dialLocks()) {
        EXPECT_TRUE(known(l.solvedFlag) && known(l.clueFlag)) << l.view;
        // An answer has one entry more than the lock has dials, so four dials need five entries.
        EXPECT_EQ(static_cast<int>(l.answer.size()), l.dials + 1) << l.answerName;
    }
    for (const LockRemovalRow& r : lockRemovals()) EXPECT_TRUE(known(r.flag)) << r.flag;
}

TEST(Level12Tables, CloseUpsLeadToItemCloseUpsOfTheLevel) {
    for (const kit::CloseUp& c : closeUps()) {
        EXPECT_TRUE(labels().count(c.label)) << c.label;
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix "iner".
        EXPECT_EQ(std::string(c.label).rfind("iner", 0), 0u) << c.label;
    }
    for (const kit::NavName& n : kit::dispatchForm(kLevel).names)
        if (n.to && std::string(n.to) == "zoom20") {
            EXPECT_TRUE(labels().count(n.to));
        }
}

// Thirty-eight rules: 34 rows, the socket's four symbols in one. The hammer's and the scraper's
// three uses each keep the item in the bar; only the stool's takes effect without the lock.
TEST(Level12Tables, DropRulesInTheirOrderWithTheMultiUseItemsAndTheStool) {
    const auto rules = dropRules();
    ASSERT_EQ(rules.size(), 35u);
    int socketItems = 0, multi = 0;
    for (const kit::DropRule& r : rules) {
        if (r.socket) {
            // Unused places in items hold 0 and are not counted.
            for (int i : r.items) socketItems += i != 0;
            continue;
        }
        EXPECT_EQ(r.items[1], 0) << "one item a rule";
        if (r.use == kit::ItemUse::Multi) {
            ++multi;
            EXPECT_TRUE(r.items[0] == 6 || r.items[0] == 36) << r.scene;
        }
        EXPECT_EQ(r.locksInput, std::string(r.scene) != "main2") << r.scene;
    }
    // The socket's row is taken out and its symbols put in: 35 - 1 + 4 = 38.
    EXPECT_EQ(rules.size() - 1 + socketItems, 38u);
    EXPECT_EQ(multi, 6);
    EXPECT_STREQ(rules.front().scene, "zoom3");
    EXPECT_STREQ(rules.back().hitFlag, "i43_Hit");
    // This gate is what refuses the second key in the truck until the pot of sand is in the key
    // holder.
    EXPECT_STREQ(rules.back().gates[0], "i35_Hit");
}

}  // namespace
}  // namespace wm::levels::level12
