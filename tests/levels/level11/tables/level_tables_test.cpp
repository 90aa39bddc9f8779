// Level 11's tables hold together: the labels, flags and items the game names, and every rule,
// close-up, gate and lock pointing only at labels, items and flags the level has.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "kit/navigation/dispatch_form.h"
#include "levels/level11/tables/dial_locks.h"
#include "levels/level11/tables/keypad.h"
#include "levels/level11/tables/level_tables.h"

namespace wm::levels::level11 {
namespace {

// Expands the label table into full names. A row whose last is 0 is one plain label; other rows
// give the stem with each number from first to last, both included, so a stem "zoom" with 5 to 7
// would give zoom5, zoom6 and zoom7. The set drops repeats, so its size counts distinct names.
std::set<std::string> labels() {
    std::set<std::string> out;
    for (const kit::LabelRange& r : labelTable()) {
        if (r.last == 0) {
            out.insert(r.stem);
            continue;
        }
        for (int n = r.first; n <= r.last; ++n) out.insert(r.stem + std::to_string(n));
    }
    return out;
}

// progressFlags() is called twice here, so both calls must refer to one and the same stored list
// for the iterators to match. The set would hide a repeated flag, which is why the next test but
// one walks the list itself.
std::set<std::string> flags() { return {progressFlags().begin(), progressFlags().end()}; }

TEST(Level11Tables, LabelTableHasTheLevelsHundredAndOneLabels) {
    const std::set<std::string> l = labels();
    EXPECT_EQ(l.size(), 101u);
    for (const char* name : {"add", "start", "inst", "game", "main1", "main7", "zoom72", "zoom74", "zoom77", "iner13", "cong"})
        EXPECT_TRUE(l.count(name)) << name;
    // zoom73 is a gap inside the zoom numbers, since zoom72 and zoom74 both exist; the other three
    // names lie just past the ends of their ranges.
    for (const char* name : {"zoom73", "main8", "iner14", "zoom78"}) EXPECT_FALSE(l.count(name)) << name;
}

TEST(Level11Tables, FlagsAreSavedOnceEach) {
    std::set<std::string> seen;
    // insert() reports false in second when the name is already there, so a repeat fails with the
    // flag's name.
    for (const char* f : progressFlags()) EXPECT_TRUE(seen.insert(f).second) << "flag twice: " << f;
    EXPECT_EQ(seen.size(), 174u);
    EXPECT_TRUE(seen.count("puzzlesolved42_2"));
    EXPECT_FALSE(seen.count("puzzlesolved42"));
}

TEST(Level11Tables, EveryPictureButFortyFourHasATakenFlagOfTheLevel) {
    const auto items = strInventoryObject();
    // Entry 0 is not an item: pictures run from 1 to 68, which is why the loop starts at 1 and the
    // drop rules must name items below 69.
    ASSERT_EQ(items.size(), 69u);
    const std::set<std::string> f = flags();
    for (size_t n = 1; n < items.size(); ++n) {
        if (n == 44) {
            EXPECT_EQ(items[n].takenFlag, nullptr);
            continue;
        }
        // This must stop the test, because the next line would build a string from a null pointer.
        ASSERT_NE(items[n].takenFlag, nullptr) << n;
        EXPECT_TRUE(f.count(items[n].takenFlag)) << n;
    }
    // The trailing space is part of the expected name, and trimming it would fail the comparison.
    EXPECT_STREQ(items[50].name, "stethoscope ");
    for (int n = 1; n <= 4; ++n) EXPECT_STREQ(items[n].name, "Letter");
}

TEST(Level11Tables, RulesGatesAndCloseUpsNameWhatTheLevelHas) {
    const std::set<std::string> l = labels(), f = flags();
    for (const kit::DropRule& r : dropRules()) {
        EXPECT_TRUE(l.count(r.scene)) << r.scene;
        // Item 0 and null gates or flags mark unused places in a row, so they are passed over and
        // not looked up.
        for (int item : r.items)
            if (item) {
                EXPECT_LT(item, 69) << r.scene;
            }
        if (r.hitFlag) {
            EXPECT_TRUE(f.count(r.hitFlag)) << r.hitFlag;
        }
        for (const char* g : r.gates)
            if (g) {
                EXPECT_TRUE(f.count(g)) << g;
            }
        if (r.socket) {
            EXPECT_TRUE(f.count(r.socket->solvedFlag)) << r.socket->solvedFlag;
            // A socket keeps one flag for each hole, named by the stem and the hole's number from
            // 1, so a socket with three holes needs three such flags beside its solvedFlag.
            for (int k = 1; k <= r.socket->holes; ++k)
                EXPECT_TRUE(f.count(r.socket->flagStem + std::to_string(k))) << r.socket->flagStem << k;
        }
    }
    for (const kit::CloseUp& c : closeUps()) EXPECT_TRUE(l.count(c.label)) << c.label;
    for (const kit::ConsumptionRule& c : consumptionRules())
        for (const char* fl : c.flags)
            if (fl) {
                EXPECT_TRUE(f.count(fl)) << fl;
            }
    for (const kit::NavGate& g : kit::dispatchForm(kLevel).gates)
        for (const char* fl : g.flags)
            if (fl) {
                EXPECT_TRUE(f.count(fl)) << g.name << ": " << fl;
            }
}

// forty of the close views and rooms, two more for the store's copy of zoom62's box
TEST(Level11Tables, FortyTwoRulesAndThreeSocketsOfTenHoles) {
    // A socket row counts once in sockets and adds its holes to a common sum, so ten is the total
    // over the three sockets. The whole table therefore has 45 rows.
    int single = 0, holes = 0, sockets = 0;
    for (const kit::DropRule& r : dropRules()) {
        if (r.socket) {
            ++sockets;
            holes += r.socket->holes;
        } else {
            ++single;
        }
    }
    EXPECT_EQ(single, 42);
    EXPECT_EQ(sockets, 3);
    EXPECT_EQ(holes, 10);
}

TEST(Level11Tables, DialLocksAnswerWithinTheirDialsAndNameLevelFlags) {
    const std::set<std::string> l = labels(), f = flags();
    EXPECT_EQ(dialLocks().size(), 9u);
    for (const DialLockRow& d : dialLocks()) {
        EXPECT_TRUE(l.count(d.view)) << d.view;
        // Answers are indexed from 1 with entry 0 unused, so a lock with three dials has four
        // entries. A wrong size stops the test before the loop could read past the end.
        ASSERT_EQ(static_cast<int>(d.answer.size()), d.dials + 1) << d.view;
        for (int k = 1; k <= d.dials; ++k) EXPECT_GE(d.answer[k], 1) << d.view;
        EXPECT_TRUE(f.count(d.solvedFlag)) << d.solvedFlag;
        if (d.clueFlag) {
            EXPECT_TRUE(f.count(d.clueFlag)) << d.clueFlag;
        }
    }
    EXPECT_EQ(dialLockOf("zoom48")->confirmButton, nullptr);  // checked at every dial click
    // A view without a dial lock gives null. The line above follows the pointer unchecked, so
    // zoom48 must keep its row.
    EXPECT_EQ(dialLockOf("zoom49"), nullptr);
}

TEST(Level11Tables, KeypadCodeIsTenDigitsOrTheDefault) {
    EXPECT_TRUE(isKeypadCode(kKeypadCodeDefault));
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {{"0123456789", true}, {"012345678", false}, {"01234567890", false}, {"01234a6789", false}, {"", false}};
    // The refused texts are one digit short, one digit long, ten characters with a letter among
    // them, and empty.
    for (const Case& c : cases) EXPECT_EQ(isKeypadCode(c.text), c.ok) << c.text;
    ASSERT_EQ(strArr().size(), 11u);
    // The index is the key's number, so key 10 carries the digit 0.
    EXPECT_STREQ(strArr()[10], "0");
    EXPECT_STREQ(strArr()[1], "1");
}

}  // namespace
}  // namespace wm::levels::level11
