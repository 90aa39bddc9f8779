// Level 3's tables hold together: every flag a table names is a saved flag, the item table gives
// each picture its name and taken flag, and the labels are the ones the class binds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "levels/level03/common/clip_rows.h"
#include "levels/level03/common/stateful_rows.h"
#include "levels/level03/tables/level_tables.h"
#include "levels/level03/tables/locks.h"

namespace wm::levels::level03 {
namespace {

// The set drops repeated names, so a flag listed twice makes it smaller than progressFlags(),
// which the first test compares it with.
std::set<std::string> flagSet() {
    std::set<std::string> s;
    for (const char* f : progressFlags()) s.insert(f);
    return s;
}

TEST(Level03Tables, EveryFlagIsSavedOnceAndEveryTableNamesOnlySavedFlags) {
    const std::set<std::string> flags = flagSet();
    // The count is fixed on purpose of the check: adding or removing a saved flag means changing
    // this number too.
    EXPECT_EQ(progressFlags().size(), 155u);
    EXPECT_EQ(flags.size(), progressFlags().size()) << "a flag is listed twice";

    // A null name means that the row uses no such flag, and it passes. Any other name must be in
    // the saved set, and a failure tells which row named it.
    auto known = [&](const char* f, const std::string& where) {
        if (f) {
            EXPECT_TRUE(flags.count(f)) << f << " named by " << where;
        }
    };
    for (const kit::ItemInfo& i : strInventoryObject()) known(i.takenFlag, "the item table");
    for (const kit::DropRule& r : dropRules()) {
        known(r.hitFlag, std::string("a drop rule at ") + r.scene);
        known(r.setsFlag, std::string("a drop rule at ") + r.scene);
    }
    for (const kit::ConsumptionRule& r : consumptionRules())
        for (const char* f : r.flags) known(f, "a consumption rule");
    for (const DialLockRow& l : dialLocks()) {
        known(l.clueFlag, l.view);
        known(l.solvedFlag, l.view);
    }
    for (const CodeLockRow& l : codeLocks()) {
        known(l.solvedFlag, l.view);
        for (const char* f : l.conditions) known(f, l.view);
    }
    for (const kit::StatefulClip& r : statefulClips().rows) {
        known(r.doneFlag, r.clip);
        known(r.armedOnceSet, r.clip);
        // multiUseAtEnd may be unset, so it is tested before its list of uses is read.
        if (r.multiUseAtEnd)
            for (const char* f : r.multiUseAtEnd->uses) known(f, r.clip);
    }
}

TEST(Level03Tables, ItemNamesAreTheBarsOwn) {
    const auto items = strInventoryObject();
    // Entry 0 has an empty name and stands for no item, so a picture number is used directly as an
    // index: 50 entries make pictures 1 to 49.
    ASSERT_EQ(items.size(), 50u);
    EXPECT_STREQ(items[0].name, "");
    EXPECT_STREQ(items[1].name, "Chisel");
    EXPECT_STREQ(items[47].name, "attrape soleil");
    // Five pictures share this one name, so a name alone doesn't tell which picture is meant.
    for (int p = 27; p <= 31; ++p) EXPECT_STREQ(items[p].name, "gold biscuit");
    // The loop starts at 2 because "Chisel", checked above, would fail the test for capitals.
    for (size_t p = 2; p < items.size(); ++p) {
        const std::string n = items[p].name;
        SCOPED_TRACE(n);
        EXPECT_FALSE(n.empty());
        EXPECT_NE(n.front(), ' ');
        EXPECT_NE(n.back(), ' ');
        for (char c : n) EXPECT_FALSE(c >= 'A' && c <= 'Z') << "only the chisel has a capital";
        ASSERT_NE(items[p].takenFlag, nullptr);
    }
}

TEST(Level03Tables, LabelsSkipZoom45) {
    int count = 0;
    bool zoom45 = false;
    for (const kit::LabelRange& r : labelTable()) {
        // A row whose last is 0 is one single label. Otherwise both ends count, so a row from 2 to
        // 5 adds 5 - 2 + 1 = 4 labels.
        if (r.last == 0) {
            ++count;
            continue;
        }
        count += r.last - r.first + 1;
        // A "zoom" range that runs across 45 would be caught here, so the numbers on either side
        // of it have to be in separate rows.
        if (std::string(r.stem) == "zoom" && r.first <= 45 && 45 <= r.last) zoom45 = true;
    }
    EXPECT_EQ(count, 89);
    EXPECT_FALSE(zoom45);
}

TEST(Level03Tables, EveryCloseUpItemOpensOneLabel) {
    std::set<std::string> items, labels;
    for (const kit::CloseUp& c : closeUps()) {
        // insert gives false in second when the value is already there, so a repeated item or a
        // repeated label fails. Items and labels therefore pair off one to one.
        EXPECT_TRUE(items.insert(c.item).second) << c.item;
        EXPECT_TRUE(labels.insert(c.label).second) << c.label;
    }
    EXPECT_EQ(items.size(), 18u);
}

TEST(Level03Tables, LockAnswersFitTheirDials) {
    for (const DialLockRow& l : dialLocks()) {
        SCOPED_TRACE(l.view);
        // Dial k has its answer at index k and index 0 is unused, so the list is one longer than
        // the number of dials: four dials need five entries.
        EXPECT_EQ(static_cast<int>(l.answer.size()), l.dials + 1);
        EXPECT_EQ(l.answer[0], 0);
    }
    for (const CodeLockRow& l : codeLocks()) {
        SCOPED_TRACE(l.view);
        EXPECT_EQ(static_cast<int>(l.answer.size()), l.dials + 1);
    }
    EXPECT_EQ(dialLocks().size(), 11u);
    EXPECT_EQ(codeLocks().size(), 5u);
}

// codeMatches is the test of every code lock: each dial on its answer, no dial more or less.
TEST(Level03Tables, CodeLocksOpenOnTheirCodeOnly) {
    // The row is looked up by the lock's clip, "m4zoom24", not by the name of its view.
    const CodeLockRow* zoom24 = codeLockOf("m4zoom24");
    ASSERT_NE(zoom24, nullptr);
    struct Case {
        std::vector<int> shown;
        bool opens;
    };
    // The shown values begin with the first dial and have no unused entry in front, unlike the
    // answer. After the right code come one wrong dial, the right numbers with two swapped, one
    // dial too few and one too many.
    const Case cases[] = {{{6, 8, 7, 10}, true}, {{6, 8, 7, 9}, false}, {{8, 6, 7, 10}, false}, {{6, 8, 7}, false},
                          {{6, 8, 7, 10, 1}, false}};
    for (const Case& c : cases) EXPECT_EQ(codeMatches(zoom24->answer, c.shown), c.opens);
    const CodeLockRow* zoom38 = codeLockOf("m4zoom38");
    ASSERT_NE(zoom38, nullptr);
    EXPECT_TRUE(codeMatches(zoom38->answer, std::vector<int>{9, 7, 10, 4, 5}));
    // m1zoom2 has dials but no row among the code locks, so the lookup gives null; a caller has to
    // test for that before using the row.
    EXPECT_EQ(codeLockOf("m1zoom2"), nullptr);
}

}  // namespace
}  // namespace wm::levels::level03
