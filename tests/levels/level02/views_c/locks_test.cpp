// The dial locks of zoom46 to zoom55: the right dials open nothing until the clue is in, then the
// lock opens once, takes out what it used and hands out what lay behind it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/levels/level02/views_c/views_rig.h"

namespace wm::levels::level02::test {
namespace {

struct Reward {
    const char* child;
    int picture;
    const char* taken;
};

struct LockCase {
    const char* view;
    const char* clip;
    const char* confirm;
    std::vector<int> answer;
    std::vector<const char*> given;  // flags the view needs besides the clue
    const char* clue;                // set by hand before the view is entered again
    const char* solved;
    std::vector<int> takesOut;       // items in the bar that the open lock takes out
    std::vector<Reward> rewards;
    const char* openedAt = nullptr;  // a stage the open lock stops at, else its last frame
};

const std::vector<LockCase>& lockCases() {
    static const std::vector<LockCase> cases = {
        {"zoom46", "puzz46", "puzz46/ok", {1, 2, 3, 3, 4, 5, 3}, {"tape_hit"}, "puzzlesolved48", "puzzlesolved35",
         {30}, {}, "a3"},
        // zoom47 and zoom49 work their clue out as they are entered
        {"zoom47", "puzz47", "lz47", {1, 6, 3, 7, 5}, {"puzzlesolved35"}, "puzzlesolved61", "puzzlesolved36", {31},
         {{"mc", 32, "greenkey"}}},
        {"zoom49", "puzz49", "lz49", {4, 5, 3, 7}, {"puzzlesolved67", "puzzlesolved68", "puzzlesolved69"},
         "puzzlesolved70", "puzzlesolved37", {33}, {{"mc", 34, "accesscard2"}, {"mc1", 35, "pendrive"}}},
        {"zoom52", "puzz52", "lz52", {1, 4, 7}, {}, "puzzlesolved57", "puzzlesolved39", {13},
         {{"mc", 36, "blackkey1"}}},
        {"zoom54", "puzz54", "lz54", {4, 8, 5, 5}, {}, "money_hit", "puzzlesolved40", {}, {{"mc", 38, "powder"}}},
        {"zoom55", "puzz55", "lz55", {3, 1, 2, 1}, {}, "puzzlesolved42", "puzzlesolved41", {},
         {{"mc", 39, "glasssheet"}, {"mc1", 40, "brush"}}},
    };
    return cases;
}

std::string dial(const LockCase& c, size_t k) { return std::string(c.clip) + "/n" + std::to_string(k + 1); }

void turnAll(ViewsRig& rig, const LockCase& c) {
    for (size_t k = 0; k < c.answer.size(); ++k) rig.turnTo(dial(c, k), c.answer[k]);
}

TEST(BankLocks, RightDialsOpenNothingUntilTheClueIsInThenOpenOnceWithTheReward) {
    for (const LockCase& c : lockCases()) {
        SCOPED_TRACE(c.view);
        ViewsRig rig;
        std::vector<int> items = c.takesOut;
        items.push_back(1);  // an item that stays
        rig.startAt(c.view, c.given, items);
        turnAll(rig, c);
        rig.tap(c.confirm);
        EXPECT_FALSE(rig.g().flag(c.solved));
        EXPECT_EQ(rig.played("bankslide"), 0);

        rig.g().setFlag(c.clue);
        rig.go("main4");
        rig.go(c.view);
        turnAll(rig, c);
        rig.tap(c.confirm);
        ASSERT_TRUE(rig.g().flag(c.solved));
        EXPECT_EQ(rig.played("bankslide"), 1);
        EXPECT_TRUE(rig.locked());
        EXPECT_EQ(rig.frameOf(c.confirm), 2);

        rig.run(1000);
        if (c.openedAt)
            EXPECT_EQ(rig.at(c.clip)->currentLabel(), c.openedAt);
        else
            EXPECT_EQ(rig.frameOf(c.clip), rig.at(c.clip)->totalFrames());
        EXPECT_FALSE(rig.locked());
        for (int item : c.takesOut) EXPECT_FALSE(rig.inBar(item)) << item;
        EXPECT_TRUE(rig.shows(1));
        for (const Reward& r : c.rewards) {
            rig.tap(std::string(c.clip) + "/" + r.child);
            rig.run(2000);
            EXPECT_TRUE(rig.shows(r.picture)) << r.picture;
            EXPECT_TRUE(rig.g().flag(r.taken));
        }

        // a later entry shows it open at once, and what was taken stays taken
        rig.go("main5");
        rig.go(c.view);
        if (c.openedAt)
            EXPECT_EQ(rig.at(c.clip)->currentLabel(), c.openedAt);
        else
            EXPECT_EQ(rig.frameOf(c.clip), rig.at(c.clip)->totalFrames());
        for (const Reward& r : c.rewards) EXPECT_FALSE(rig.at(std::string(c.clip) + "/" + r.child)->visible());
    }
}

TEST(BankLocks, TheAtmCardLookedAtFromZoom47OpensItsLockOnTheWayBack) {
    ViewsRig rig;
    rig.startAt("zoom47", {"puzzlesolved35"}, {31});
    const LockCase& c = lockCases()[1];
    turnAll(rig, c);
    rig.tap("lz47");
    EXPECT_FALSE(rig.g().flag("puzzlesolved36"));

    rig.tap("mcContent/mcContainer/i1");  // the card's close-up
    ASSERT_EQ(rig.label(), "iner9");
    rig.g().setFlag("puzzlesolved61");    // what looking at it records
    rig.closeCloseUp();
    ASSERT_EQ(rig.label(), "zoom47");
    EXPECT_TRUE(rig.g().flag("puzzlesolved66"));
    turnAll(rig, c);
    rig.tap("lz47");
    EXPECT_TRUE(rig.g().flag("puzzlesolved36"));
}

}  // namespace
}  // namespace wm::levels::level02::test
