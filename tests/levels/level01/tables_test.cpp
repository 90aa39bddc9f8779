// Level 1's tables hold together: every name one table uses is a flag, label or item of the level.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "levels/level01/tables/level01_tables.h"

namespace wm::levels::level01 {
namespace {

// Cross-checks level 1's tables by gathering the flags and labels into sets and looking up in them
// the names that items, drop rules, close-ups and locks use. Table sizes are pinned as numbers, so
// adding a flag, label, item or dial lock means changing the count here as well. The sets drop
// duplicates, which is how a flag listed twice shows: the list still has 146 entries but the set
// has fewer.
std::set<std::string> flagSet() {
    std::set<std::string> s;
    for (const char* f : progressFlags()) s.insert(f);
    return s;
}

// A row with last == 0 stands for its bare stem. Otherwise it expands to numbered labels with both
// ends included: first 1 and last 3 give stem1, stem2 and stem3.
std::set<std::string> labelSet() {
    std::set<std::string> s;
    for (const kit::LabelRange& r : labelTable()) {
        if (r.last == 0) s.insert(r.stem);
        for (int n = r.first; r.last && n <= r.last; ++n) s.insert(r.stem + std::to_string(n));
    }
    return s;
}

TEST(Level1Tables, LabelsFlagsAndItemsAreComplete) {
    const auto labels = labelSet();
    EXPECT_EQ(labels.size(), 96u);
    EXPECT_FALSE(labels.count("zoom43"));
    EXPECT_TRUE(labels.count("zoom42") && labels.count("zoom44") && labels.count("iner13") && labels.count("cong"));

    const auto flags = flagSet();
    EXPECT_EQ(progressFlags().size(), 146u);
    EXPECT_EQ(flags.size(), 146u) << "a flag is listed twice";

    // Asserted, not expected, because the loop below indexes up to 47. Entry 0 is a nameless
    // filler that keeps item numbers equal to indexes.
    ASSERT_EQ(strInventoryObject().size(), 48u);
    EXPECT_STREQ(strInventoryObject()[0].name, "");
    for (int n = 1; n <= 47; ++n) {
        const kit::ItemInfo& item = strInventoryObject()[n];
        // Item 23 has no taken flag, so it is skipped before the lookups, which need a non-null
        // string.
        if (n == 23) {
            EXPECT_EQ(item.takenFlag, nullptr);
            continue;
        }
        ASSERT_NE(item.takenFlag, nullptr) << n;
        EXPECT_TRUE(flags.count(item.takenFlag)) << item.takenFlag;
        EXPECT_TRUE(labels.count(item.scene)) << item.scene;
    }
}

TEST(Level1Tables, RulesAndLocksNameOnlyTheLevelsFlagsLabelsAndItems) {
    const auto flags = flagSet();
    const auto labels = labelSet();
    // The range test comes first, so an out-of-range number never indexes the table. Item 23
    // counts as no item, having no taken flag.
    auto isItem = [](int n) { return n >= 1 && n <= 47 && strInventoryObject()[n].takenFlag; };

    for (const kit::DropRule& r : dropRules()) {
        EXPECT_TRUE(labels.count(r.scene)) << r.scene;
        // Zero marks an unused place in the row, as null does for gates, clues and flags.
        for (int n : r.items)
            if (n) { EXPECT_TRUE(isItem(n)) << r.scene << " item " << n; }
        if (r.hitFlag) { EXPECT_TRUE(flags.count(r.hitFlag)) << r.hitFlag; }
        for (const char* g : r.gates)
            if (g) { EXPECT_TRUE(flags.count(g)) << g; }
        if (r.socket) {
            // Hole flags are numbered from 1: with 3 holes, the stem followed by 1, 2 and 3 must
            // each be a flag.
            for (int k = 1; k <= r.socket->holes; ++k)
                EXPECT_TRUE(flags.count(r.socket->flagStem + std::to_string(k))) << r.socket->flagStem << k;
            EXPECT_TRUE(flags.count(r.socket->solvedFlag));
        }
    }
    for (const kit::CloseUp& c : closeUpTable()) {
        EXPECT_TRUE(labels.count(c.label)) << c.label;
        // Drops the leading letter and reads the rest, so "i12" gives 12.
        EXPECT_TRUE(isItem(std::stoi(std::string(c.item).substr(1)))) << c.item;
        for (const kit::DropRule& r : dropRules())  // a close-up item is never dragged
            for (int n : r.items) { EXPECT_NE("i" + std::to_string(n), std::string(c.item)); }
    }
    for (const kit::ConsumptionRule& c : consumptionRules()) {
        EXPECT_TRUE(isItem(c.item));
        for (const char* f : c.flags)
            if (f) { EXPECT_TRUE(flags.count(f)) << f; }
    }
    EXPECT_EQ(dialLocks().size(), 13u);
    for (const DialLockRow& l : dialLocks()) {
        EXPECT_TRUE(flags.count(l.solvedFlag)) << l.solvedFlag;
        EXPECT_TRUE(labels.count(l.view)) << l.view;
        if (l.clueFlag) { EXPECT_TRUE(flags.count(l.clueFlag)) << l.clueFlag; }
        for (const char* c : l.clues)
            if (c) { EXPECT_TRUE(flags.count(c)) << c; }
        // Answers are read from index 1, matching the dial numbers; index 0 is not checked.
        for (int k = 1; k <= l.dials; ++k) EXPECT_GE(l.answer[k], 1) << l.answerName;
    }
    for (const LockRemovalRow& r : lockRemovals()) EXPECT_TRUE(flags.count(r.flag));
    ASSERT_NE(dialLock("ansarr52"), nullptr);
    EXPECT_EQ(dialLock("ansarr52")->answer[3], 8);
    EXPECT_EQ(dialLock("nonesuch"), nullptr);
}

}  // namespace
}  // namespace wm::levels::level01
