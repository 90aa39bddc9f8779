// Item close-ups: pressing an item of the close-up table opens its close-up, which records that
// it was looked at or holds a clip of its own; the close button goes back to the scene.
#include <gtest/gtest.h>

#include <tuple>

#include "bank_rig.h"
#include "save_fixture.h"

namespace wm::test {
namespace {

// Presses the slot that holds picture and lets go where it was pressed.
void pressItem(BankRig& r, int picture) {
    for (int k = 1; k <= kit::InventoryBar::kSlots; ++k) {
        if (!r.game->bar().slot(k).placed || r.game->bar().slot(k).frame != picture) continue;
        const std::string slot = "mcContent/mcContainer/i" + std::to_string(k);
        const rt::Point p = r.centre(slot);
        r.down(slot);
        r.up(p);
        return;
    }
    ADD_FAILURE() << "no slot holds item " << picture;
}

TEST(Level02ItemCloseUps, LookingAtAnItemRecordsItsClue) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {5, "iner1", "puzzlesolved56"},  {13, "iner2", "puzzlesolved57"}, {45, "iner5", "puzzlesolved59"},
        {21, "iner6", "puzzlesolved60"}, {31, "iner9", "puzzlesolved61"},
    };
    for (auto [item, closeUp, flag] : cases) {
        SCOPED_TRACE(closeUp);
        BankRig r;
        r.continueWith(savedGame("main2", {item}));
        pressItem(r, item);
        EXPECT_EQ(r.label(), closeUp);
        EXPECT_TRUE(r.game->flag(flag));
        EXPECT_EQ(r.game->currentlabel, "main2") << "a close-up is no resume point";
        r.tap("closeBtn");
        EXPECT_EQ(r.label(), "main2");
        EXPECT_TRUE(r.shows(item));
        EXPECT_TRUE(r.game->flag(flag)) << "for good";
    }
}

// One click opens the box; its paper comes out, and the empty box leaves the bar as the close-up
// closes, and never comes back on a continued game.
TEST(Level02ItemCloseUps, TheWoodBoxGivesItsPaperAndGoes) {
    BankRig r;
    r.continueWith(savedGame("zoom28", {20, 9}));
    pressItem(r, 20);
    ASSERT_EQ(r.label(), "iner4");
    EXPECT_EQ(r.frameOf("puzin4"), 1);
    r.tap("puzin4");
    EXPECT_TRUE(r.locked());
    EXPECT_TRUE(r.game->flag("puzzlesolved45"));
    r.run(500);
    ASSERT_EQ(r.frameOf("puzin4"), r.at("puzin4")->totalFrames());
    EXPECT_FALSE(r.locked());
    r.tap("puzin4/mc");
    r.run(2500);  // the fly-in
    EXPECT_TRUE(r.game->flag("lockclue"));
    EXPECT_TRUE(r.shows(45));
    EXPECT_FALSE(r.locked());
    r.tap("closeBtn");
    EXPECT_EQ(r.label(), "zoom28");
    EXPECT_FALSE(r.shows(20));
    EXPECT_TRUE(r.shows(9));

    r.continueWith(r.game->sharedobj());
    EXPECT_FALSE(r.shows(20));
    EXPECT_TRUE(r.shows(45));
}

TEST(Level02ItemCloseUps, TheBookOpensInTwoStepsAndReopensWhereItWas) {
    BankRig r;
    r.continueWith(savedGame("main4", {30, 23}));
    pressItem(r, 30);
    ASSERT_EQ(r.label(), "iner8");
    EXPECT_EQ(r.at("puzin8")->currentLabel(), "a1");
    r.tap("puzin8");
    EXPECT_TRUE(r.game->flag("puzzlesolved47"));
    r.run(500);
    EXPECT_EQ(r.at("puzin8")->currentLabel(), "a2");
    EXPECT_FALSE(r.locked());
    EXPECT_FALSE(r.game->flag("puzzlesolved48"));
    r.tap("puzin8/hit");
    r.run(500);
    EXPECT_EQ(r.at("puzin8")->currentLabel(), "a3");
    EXPECT_TRUE(r.game->flag("puzzlesolved48"));
    EXPECT_FALSE(r.locked());
    r.tap("closeBtn");

    pressItem(r, 30);
    EXPECT_EQ(r.at("puzin8")->currentLabel(), "a3");
    r.tap("closeBtn");

    // the file: one click, and open at once afterwards
    pressItem(r, 23);
    ASSERT_EQ(r.label(), "iner7");
    r.tap("puzin7");
    r.run(500);
    EXPECT_TRUE(r.game->flag("puzzlesolved46"));
    EXPECT_FALSE(r.locked());
    r.tap("closeBtn");
    pressItem(r, 23);
    EXPECT_EQ(r.frameOf("puzin7"), r.at("puzin7")->totalFrames());
}

// One note shows at a time; each shown once keeps its flag, across openings, in any order.
TEST(Level02ItemCloseUps, TheNotesShowOneAtATime) {
    BankRig r;
    r.continueWith(savedGame("main4", {33}));
    pressItem(r, 33);
    ASSERT_EQ(r.label(), "iner10");
    r.tap("puzin10/m1");
    EXPECT_EQ(r.frameOf("puzin10/m1"), 2);
    r.tap("puzin10/m3");
    EXPECT_EQ(r.frameOf("puzin10/m1"), 1);
    EXPECT_EQ(r.frameOf("puzin10/m3"), 2);
    r.tap("puzin10/m1");  // folded back, it answers again
    EXPECT_EQ(r.frameOf("puzin10/m1"), 2);
    EXPECT_EQ(r.frameOf("puzin10/m3"), 1);
    EXPECT_TRUE(r.game->flag("puzzlesolved67"));
    EXPECT_TRUE(r.game->flag("puzzlesolved69"));
    EXPECT_FALSE(r.game->flag("puzzlesolved68"));
    r.tap("closeBtn");

    pressItem(r, 33);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(r.frameOf("puzin10/m" + std::to_string(k)), 1) << "folded at every opening";
    r.tap("puzin10/m2");
    r.tap("puzin10/m4");
    for (const char* f : {"puzzlesolved67", "puzzlesolved68", "puzzlesolved69", "puzzlesolved70"})
        EXPECT_TRUE(r.game->flag(f)) << f;
}

// Inside a close-up another close-up item opens nothing.
TEST(Level02ItemCloseUps, NoCloseUpOpensFromAnother) {
    BankRig r;
    r.continueWith(savedGame("main2", {5, 13}));
    pressItem(r, 5);
    ASSERT_EQ(r.label(), "iner1");
    pressItem(r, 13);
    EXPECT_EQ(r.label(), "iner1");
    EXPECT_FALSE(r.game->flag("puzzlesolved57"));
}

}  // namespace
}  // namespace wm::test
