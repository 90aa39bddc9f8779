// Every dial lock and code lock of level 3 has a clue that shows its code as its dials do, made
// from the lock tables; the hint pages carry their puzzle's goal.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "kit/manifest/needs.h"
#include "levels/level03/level03_needs.h"
#include "levels/level03/tables/level_tables.h"
#include "levels/level03/tables/locks.h"
#include "levels/level03/tables/puzzles/puzzle_rows.h"
#include "tests/levels/clue_check.h"
#include "tools/levelpkg/engine/titles.h"

namespace wm::levels::level03 {
namespace {

struct Lock {
    const char* view;
    const char* clip;
    std::span<const int> answer;
};

TEST(Level3Clues, EveryLockHasAClueWithItsCode) {
    const kit::Needs needs = kit::levelPackageNeeds(level03Needs());
    EXPECT_EQ(kit::needsFaults(needs), std::vector<std::string>{});
    const std::vector<std::string> clues = test::clueWords(needs);
    std::vector<Lock> locks;
    for (const DialLockRow& r : dialLocks()) locks.push_back({r.view, r.clip, r.answer});
    for (const CodeLockRow& r : codeLocks()) locks.push_back({r.view, r.clip, r.answer});
    for (const Lock& lock : locks) {
        SCOPED_TRACE(lock.view);
        std::vector<std::string> shown;
        for (size_t k = 1; k < lock.answer.size(); ++k)
            shown.push_back(test::dialShows(needs, lock.view, std::string(lock.clip) + "/n" + std::to_string(k),
                                            lock.answer[k]));
        EXPECT_TRUE(test::cluesCarry(clues, shown)) << "no clue shows " << ::testing::PrintToString(shown);
        EXPECT_TRUE(test::cluesCarry(test::cluesNaming(clues, lock.view), shown)) << "no clue names " << lock.view;
    }
}

TEST(Level3Clues, HintPagesHaveWords) {
    const kit::Needs needs = kit::levelPackageNeeds(level03Needs());
    for (const char* view : {"zoom16", "zoom50"}) {
        const kit::Need* hint = needs.clip(view, "hint_btn");
        ASSERT_TRUE(hint) << view;
        ASSERT_EQ(hint->frameWords.size(), 3u) << view;  // its open page, "s3"
        EXPECT_NE(hint->frameWords[2].find("Hint: "), std::string::npos) << view;
        // closed, it says what it waits for or what it gives
        EXPECT_FALSE(hint->frameWords[0].empty()) << view;
        EXPECT_FALSE(hint->frameWords[1].empty()) << view;
    }
}

// A clip's clue words: its own and each frame's, joined.
std::string clueOn(const kit::Needs& needs, const char* scene, const char* path) {
    const kit::Need* n = needs.clip(scene, path);
    if (!n || !n->clue) return "";
    std::string out = n->words;
    for (const std::string& w : n->frameWords) out += "\n" + w;
    return out;
}

// The places whose workings the board does not show say them in a clue on the view.
TEST(Level3Clues, BoardsSayHowTheyWork) {
    const kit::Needs needs = kit::levelPackageNeeds(level03Needs());
    const std::string rings = clueOn(needs, "zoom56", "rule");
    for (const kit::RingPipe& p : rings56().pipes)
        EXPECT_NE(rings.find(std::to_string(p.a) + "-" + std::to_string(p.b)), std::string::npos) << p.clip;
    EXPECT_NE(rings.find("Row 1: ring 1, places 1-8"), std::string::npos) << rings;
    // the jewel machine takes each chain and ring and gives it back; the lock takes them for good
    const std::string jewels = clueOn(needs, "zoom37", "m4zoom37");
    EXPECT_NE(jewels.find("goes back to your bar"), std::string::npos) << jewels;
    EXPECT_NE(jewels.find("They leave your bar when this lock opens:\n{zoom38} lock: "), std::string::npos) << jewels;
}

// The pamphlet's pages are numbered where they rest, so its clue's "page 6" can be found.
TEST(Level3Clues, ThePamphletsPagesAreNumbered) {
    const kit::Needs needs = kit::levelPackageNeeds(level03Needs());
    const kit::Need* pamphlet = needs.clip("iner4", "iner4mc");
    ASSERT_TRUE(pamphlet);
    const int rests[] = {1, 2, 5, 8, 11, 14};  // "s1" to "s6"
    ASSERT_GE(pamphlet->frameWords.size(), 14u);
    for (int page = 1; page <= 6; ++page)
        EXPECT_EQ(pamphlet->frameWords[static_cast<size_t>(rests[page - 1] - 1)].rfind("Page " + std::to_string(page) + " of 6", 0), 0u)
            << page;
    EXPECT_NE(clueOn(needs, "zoom27", "clue").find("page 6 of 6"), std::string::npos);
}

// A place that hands out an item in a room, or one of two, names it as the bar does.
TEST(Level3Clues, RewardsNameTheirItem) {
    const kit::Needs needs = kit::levelPackageNeeds(level03Needs());
    struct Reward {
        const char* scene;
        const char* path;
        int picture;
    };
    const Reward rewards[] = {
        {"main3", "m3zoom16/obj1", 12}, {"main5", "m5zoom50/obj1", 35}, {"main5", "m5zoom52/obj1", 38},
        {"main5", "m5zoom56/obj1", 41}, {"zoom9", "m2zoom9/obj1", 5},    {"zoom9", "m2zoom9/obj2", 6},
    };
    for (const Reward& r : rewards) {
        const kit::Need* n = needs.clip(r.scene, r.path);
        ASSERT_TRUE(n) << r.path;
        EXPECT_EQ(n->words, std::string("Take\n") + strInventoryObject()[static_cast<size_t>(r.picture)].name) << r.path;
    }
    const kit::Need* cabinet = needs.clip("main4", "m4door1");
    ASSERT_TRUE(cabinet);
    ASSERT_GE(cabinet->frameWords.size(), 2u);
    EXPECT_EQ(cabinet->frameWords[0], "Tap to open");
}

// Room 4's two key locks (3 and 5 dials) read apart in their titles, and so in their clues.
TEST(Level3Clues, Room4sKeyLocksHaveTitlesOfTheirOwn) {
    const kit::Needs needs = kit::levelPackageNeeds(level03Needs());
    const std::map<std::string, std::string> titles = tools::sceneTitles(needs, tools::RoleRules(needs));
    EXPECT_NE(titles.at("zoom38"), titles.at("zoom47"));
}

}  // namespace
}  // namespace wm::levels::level03
