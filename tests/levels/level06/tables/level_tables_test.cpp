// Level 6's tables hang together: every flag a table names is a saved flag, every item a rule
// takes has a name, every lock's answer fits its dials.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "levels/level06/tables/back_frames.h"
#include "levels/level06/tables/dial_locks.h"
#include "levels/level06/tables/level_tables.h"

namespace wm::levels::level06 {
namespace {

// Cross-checks level 6's static tables without running a game. The set built here from the saved
// flags, failing on a duplicate, is what the flag test looks every other table's flag names up in,
// so a misspelt name shows up as absent. The remaining tests check item names, the number of drop
// rules, the shape of the lock answers and the way back from close views. Exact sizes are fixed as
// well, so adding a flag, item, rule or lock means updating the count here.
std::set<std::string> flagSet() {
    std::set<std::string> s;
    for (const char* f : progressFlags()) EXPECT_TRUE(s.insert(f).second) << f << " twice";
    return s;
}

TEST(Level06Tables, FlagsAreUniqueAndCoverEveryTakenHitAndLockFlag) {
    const std::set<std::string> flags = flagSet();
    EXPECT_EQ(flags.size(), 153u);
    for (const kit::ItemInfo& item : strInventoryObject())
        if (item.takenFlag) {
            EXPECT_TRUE(flags.count(item.takenFlag)) << item.takenFlag;
        }
    EXPECT_TRUE(flags.count("battery6"));
    for (const kit::DropRule& r : dropRules()) {
        if (r.hitFlag) {
            EXPECT_TRUE(flags.count(r.hitFlag)) << r.hitFlag;
        }
        // Unused gate slots are null and are skipped.
        for (const char* g : r.gates)
            if (g) {
                EXPECT_TRUE(flags.count(g)) << g;
            }
        if (!r.socket) continue;
        EXPECT_TRUE(flags.count(r.socket->solvedFlag)) << r.socket->solvedFlag;
        // Hole flags are built from stem and number, counted from 1: a stem "battery_hit" with
        // five holes needs battery_hit1 to battery_hit5.
        for (int k = 1; k <= r.socket->holes; ++k)
            EXPECT_TRUE(flags.count(r.socket->flagStem + std::to_string(k))) << r.socket->flagStem << k;
    }
    for (const DialLockRow& l : dialLocks()) {
        EXPECT_TRUE(flags.count(l.solvedFlag)) << l.solvedFlag;
        EXPECT_TRUE(flags.count(l.clueFlag)) << l.clueFlag;
    }
}

TEST(Level06Tables, ItemsAreNamedInLowerCaseAndRulesTakeOnlyNamedItems) {
    const auto items = strInventoryObject();
    ASSERT_EQ(items.size(), 51u);
    // Entry 0 is a nameless filler, so item numbers start at 1 and a 0 in a rule's item list means
    // an unused slot.
    EXPECT_STREQ(items[0].name, "");
    for (size_t n = 1; n < items.size(); ++n) {
        const std::string name = items[n].name;
        EXPECT_FALSE(name.empty());
        EXPECT_NE(name.back(), ' ');
        for (char c : name) EXPECT_FALSE(c >= 'A' && c <= 'Z') << name;
    }
    // These items have no taken flag, which is why the flag test checks for null before looking
    // one up.
    for (int n : {28, 37, 39}) EXPECT_EQ(items[n].takenFlag, nullptr);
    for (const kit::DropRule& r : dropRules())
        for (int p : r.items)
            if (p != 0) {
                EXPECT_TRUE(p > 0 && p < static_cast<int>(items.size())) << p;
            }
}

TEST(Level06Tables, EachRuleOfTheDesignIsThere) {
    // 40 rules, sockets counted hole by hole
    int rules = 0;
    // A rule without a socket counts once. One limited to a range counts its holes, so 1 to 3
    // gives 3 - 1 + 1 = 3; a firstHole of 0 stands for the whole socket.
    for (const kit::DropRule& r : dropRules()) {
        if (!r.socket)
            ++rules;
        else if (r.firstHole > 0)
            rules += r.lastHole - r.firstHole + 1;
        else
            rules += r.socket->holes;
    }
    EXPECT_EQ(rules, 40);
}

TEST(Level06Tables, LockAnswersFitTheirDials) {
    EXPECT_EQ(dialLocks().size(), 11u);
    for (const DialLockRow& l : dialLocks()) {
        // The answer has one entry more than there are dials: index 0 is a filler 0, so answer[k]
        // belongs to dial k, whose values start at 1.
        ASSERT_EQ(static_cast<int>(l.answer.size()), l.dials + 1) << l.view;
        EXPECT_EQ(l.answer[0], 0);
        for (int k = 1; k <= l.dials; ++k) EXPECT_GE(l.answer[k], 1) << l.view;
        // Skipping the four letters of "zoom" leaves the number, so "zoom58" must have the button
        // "lz58".
        EXPECT_EQ(std::string("lz") + (l.view + 4), l.confirmButton);
    }
    EXPECT_EQ(dialLockOf("zoom58")->answer[5], 2);
    EXPECT_EQ(dialLockOf("zoom12"), nullptr);
    EXPECT_EQ(dialLockOf(nullptr), nullptr);
}

TEST(Level06Tables, BackArrowsLeadToTheRoomOfEachCloseView) {
    const std::pair<const char*, const char*> cases[] = {
        {"zoom1", "main1"},  {"zoom8", "main1"},  {"zoom9", "main2"},  {"zoom20", "main2"}, {"zoom21", "main3"},
        {"zoom37", "main3"}, {"zoom38", "main4"}, {"zoom53", "main4"}, {"zoom54", "main5"}, {"zoom57", "main6"},
        {"zoom58", "main6"}, {"zoom59", "main5"}, {"zoom61", "main6"}, {"zoom67", "main2"},
    };
    // Rooms do not simply rise with the view number: "zoom58" leads to "main6", "zoom59" to
    // "main5" and "zoom67" to "main2".
    for (auto [view, room] : cases) EXPECT_STREQ(backFrameOf(view), room) << view;
    // Both numbers just outside 1 to 67 are refused, and so is a name with no number or with a
    // letter after it.
    for (const char* not_a_view : {"zoom0", "zoom68", "main1", "zoom", "zoom5x", "iner1"})
        EXPECT_EQ(backFrameOf(not_a_view), nullptr) << not_a_view;
}

}  // namespace
}  // namespace wm::levels::level06
