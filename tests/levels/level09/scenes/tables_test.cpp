// Level 9's tables: what the class binds, names and saves, and the save file's new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "levels/level09/tables/level_tables.h"
#include "mine_rig.h"

namespace wm::test {
namespace {

namespace l9 = levels::level09;

std::set<std::string> flags() {
    std::set<std::string> s;
    // A set would swallow a flag listed twice, so the result of each insert is checked.
    for (const char* f : l9::progressFlags()) EXPECT_TRUE(s.insert(f).second) << f << " twice";
    return s;
}

TEST(Level09Tables, EveryFlagTheTablesSetIsSavedAndTheItemsAreAsNamed) {
    const std::set<std::string> saved = flags();
    const auto items = l9::strInventoryObject();
    // An item's number is its index and entry 0 is passed over below, so sixty entries make items
    // 1 to 59.
    ASSERT_EQ(items.size(), 60u);
    EXPECT_STREQ(items[34].name, "latern");
    EXPECT_STREQ(items[52].name, "hook rope stone");
    // These two have no taken flag at all, which is why the loop below tests for null before
    // looking a flag up.
    for (int never : {45, 55}) EXPECT_EQ(items[never].takenFlag, nullptr) << never;
    for (size_t n = 1; n < items.size(); ++n)
        if (items[n].takenFlag) {
            EXPECT_TRUE(saved.count(items[n].takenFlag)) << n;
        }
    for (const kit::DropRule& r : l9::dropRules()) {
        // A rule may leave either flag null, and its socket or some of the socket's hole flags
        // too; only those present must be saved.
        for (const char* f : {r.hitFlag, r.setsFlag})
            if (f) {
                EXPECT_TRUE(saved.count(f)) << r.scene << " " << f;
            }
        if (r.socket)
            for (const char* f : r.socket->holeFlags)
                if (f) {
                    EXPECT_TRUE(saved.count(f)) << r.scene << " " << f;
                }
    }
    // The first flag is looked up without a null test, so each consumption rule has to name one.
    for (const kit::ConsumptionRule& c : l9::consumptionRules()) EXPECT_TRUE(saved.count(c.flags[0])) << c.item;
}

TEST(Level09Tables, TheLabelTableBindsEverySceneButZoom38) {
    std::vector<std::string> labels;
    for (const kit::LabelRange& r : l9::labelTable()) {
        // A last of 0 marks a label used as it stands. Otherwise the stem is numbered from first
        // to last, both included: "zoom" with 1 to 3 gives zoom1, zoom2 and zoom3.
        if (r.last == 0) {
            labels.push_back(r.stem);
            continue;
        }
        for (int k = r.first; k <= r.last; ++k) labels.push_back(r.stem + std::to_string(k));
    }
    // The sum is 67, so a scene added to the table or dropped from it fails here even if the two
    // checks below still hold.
    EXPECT_EQ(labels.size(), 4u + 5 + 50 + 7 + 1);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "zoom38"), 0);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "zoom51"), 1);
}

// Every accepted path of the drawing is a run of its seven points, none twice in a row.
TEST(Level09Tables, TheDrawingsPathsAreRunsOfItsPoints) {
    for (const char* p : l9::drawingPaths()) {
        const std::string s = p;
        ASSERT_EQ(s.size() % 2, 0u) << s;
        for (size_t i = 0; i < s.size(); i += 2) {
            EXPECT_EQ(s[i], 'n') << s;
            EXPECT_TRUE(s[i + 1] >= '1' && s[i + 1] <= '7') << s;
            // The first point has none before it. In "n3n7" the check runs at i = 2 and compares
            // "n7" with "n3".
            if (i > 0) {
                EXPECT_NE(s.substr(i, 2), s.substr(i - 2, 2)) << s;
            }
        }
    }
}

TEST(Level09Tables, ANewGameAfterAContinuedOneClearsEveryFlag) {
    MineRig r;
    std::vector<std::string> all(l9::progressFlags().begin(), l9::progressFlags().end());
    r.continueAt("main3", all);
    // Without this the test could pass with nothing to clear.
    for (const std::string& f : all) ASSERT_TRUE(r.game->flag(f)) << f;
    // The same object returns to "start", so the flags can't be clear merely because a new one was
    // made.
    r.clip->gotoAndStop("start");
    r.newGame();
    for (const std::string& f : all) EXPECT_FALSE(r.game->flag(f)) << f;
    EXPECT_EQ(r.label(), "main1");
}

}  // namespace
}  // namespace wm::test
