// Level 1's item close-ups: what opening each gives, the magazine read with the magnifier, the
// box with a button, and the four-clue lock of the box of item 41.
#include <gtest/gtest.h>

#include "tests/levels/level01/rooms/scene_rig.h"

namespace wm::test {
namespace {

// A close-up whose clip opens once (a click on f, or an item dropped on it) and then gives a clue
// or offers what it held; on every later opening it shows that at once.
TEST(OpenedItems, OpenOnceAndThenShowTheirClueOrTheirContent) {
    // 0 or nullptr switches off the matching check. Rows give either a clue flag or a reward item,
    // and takenFlag is read only together with a reward.
    const struct {
        const char* closeUp;
        const char* clip;
        int dropItem;  // 0: opened by a click on f
        const char* doneFlag;
        const char* clue;
        int reward;
        const char* takenFlag;
    } cases[] = {
        {"iner1", "finer1_card", 0, "pcardclick_card", "CountClue_saw1", 0, nullptr},
        {"iner3", "finer3_box", 0, "nagaiboxclick_box", nullptr, 42, "pendent_taken1"},
        {"iner5", "finer5_gloves", 0, "glovesclick_gloves", "Clue20_Saw", 0, nullptr},
        {"iner6", "finer6_walky", 0, "walkyclick_walky", "Clue3_Saw", 0, nullptr},
        {"iner9", "finer9_weight", 35, "i35_Hit", nullptr, 43, "ropeweight_taken1"},
        {"iner10", "finer10_cup", 0, "jugclick_jug", nullptr, 44, "boat_taken1"},
        {"iner11", "finer11_boat", 0, "boatclick_boat", "kappal_saw1", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closeUp);
        SceneRig rig;
        if (c.dropItem)
            rig.continueAt("main1", {}, {c.dropItem});
        else
            rig.continueAt("main1", {});
        rig.go(c.closeUp);
        const std::string clip = c.clip;
        EXPECT_EQ(rig.at(clip)->currentFrame(), 1);
        if (c.dropItem)
            rig.drop(1, clip + "/f");
        else
            rig.tap(clip + "/f");
        // The flag is already set while the opening still plays and input is locked, so leaving in
        // the middle would not lose it.
        EXPECT_TRUE(rig.game->sharedobj().get(c.doneFlag).boolOr(false));
        EXPECT_TRUE(rig.game->inputLocked());
        rig.run(500);
        EXPECT_EQ(rig.at(clip)->currentFrame(), rig.at(clip)->totalFrames());
        EXPECT_FALSE(rig.game->inputLocked());
        if (c.clue) { EXPECT_TRUE(rig.game->sharedobj().get(c.clue).boolOr(false)); }
        if (c.reward) {
            rig.tap(clip + "/oc");
            rig.run(2500);
            // Any slot will do; 0 would mean that the item is not shown in the bar.
            EXPECT_NE(rig.shownSlotWith(c.reward), 0);
            EXPECT_TRUE(rig.game->flag(c.takenFlag));
        }

        // Leaves and comes back, so that the close-up is set up again from the saved flags: it
        // must stand on its last frame without playing or locking input.
        rig.go("main1");
        rig.go(c.closeUp);
        EXPECT_EQ(rig.at(clip)->currentFrame(), rig.at(clip)->totalFrames());
        EXPECT_FALSE(rig.game->inputLocked());
        // The item was taken on the first visit and must not be offered a second time.
        if (c.reward) { EXPECT_FALSE(rig.at(clip + "/oc")->visible()); }
    }
}

TEST(ClueCloseUps, OpeningGivesTheClueTheBookAtTheEndOfItsAnimation) {
    const struct {
        const char* closeUp;
        const char* clue;
        bool afterAnimation;
    } cases[] = {
        {"iner4", "Clue2_Saw", false}, {"iner8", "order_saw", false}, {"iner7", "bookcardclick_card", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closeUp);
        SceneRig rig;
        rig.continueAt("main1", {});
        rig.go(c.closeUp);
        // The first two close-ups set their flag on entry. "iner7" must not have it yet, and gets
        // it during the 500 ms that follow.
        EXPECT_EQ(rig.game->flag(c.clue), !c.afterAnimation);
        rig.run(500);
        EXPECT_TRUE(rig.game->sharedobj().get(c.clue).boolOr(false));
        EXPECT_EQ(rig.game->currentlabel, "main1");  // a close-up is never a resume point
    }
}

TEST(Magazine, TheMagnifierReadsTheOpenMagazineAgainAndAgain) {
    SceneRig rig;
    // Item 4, the magazine, goes to slot 1 and item 15, the magnifier, to slot 2.
    rig.continueAt("main1", {}, {4, 15});
    rig.loop.pointerDown(rig.centre(rig.game->slotClip(1)));  // the magazine opens its close-up
    rig.loop.pointerUp(rig.centre(rig.game->slotClip(1)));
    ASSERT_EQ(rig.label(), "iner2");
    rt::ClipPtr book = rig.at("finer2_book");
    EXPECT_EQ(book->currentLabel(), "d");

    // shut: the magnifier goes back to its slot
    rig.drop(2, "finer2_book");
    EXPECT_EQ(rig.shownSlotWith(15), 2);
    EXPECT_EQ(book->currentLabel(), "d");

    // This click opens the magazine, taking it from label "d" to "a", the stage at which the drop
    // rule for item 15 accepts the magnifier.
    rig.tap("finer2_book/mc1");
    rig.run(500);
    EXPECT_EQ(book->currentLabel(), "a");
    EXPECT_FALSE(rig.game->inputLocked());
    // Two rounds show that a reading uses nothing up: the magnifier is hidden while it plays, then
    // returns to the same slot, and the book is back at "a", ready for the next drop.
    for (int reading = 1; reading <= 2; ++reading) {
        SCOPED_TRACE(reading);
        rig.drop(2, "finer2_book/f");
        EXPECT_EQ(rig.shownSlotWith(15), 0);
        EXPECT_TRUE(rig.game->inputLocked());
        rig.run(500);
        EXPECT_EQ(rig.shownSlotWith(15), 2);
        EXPECT_EQ(book->currentLabel(), "a");
        EXPECT_FALSE(rig.game->inputLocked());
        EXPECT_TRUE(rig.game->sharedobj().get("Clue1_Saw").boolOr(false));
    }
}

TEST(ButtonBox, TheButtonItemSetsItUpAndEachPressReplaysTheClue) {
    SceneRig rig;
    // Item 29 in slot 1 opens "iner13"; item 13 in slot 2 is the button that the box lacks.
    rig.continueAt("main1", {}, {29, 13});
    rig.loop.pointerDown(rig.centre(rig.game->slotClip(1)));
    rig.loop.pointerUp(rig.centre(rig.game->slotClip(1)));
    ASSERT_EQ(rig.label(), "iner13");
    rt::ClipPtr box = rig.at("fmain9_box");
    EXPECT_EQ(box->currentLabel(), "a");

    rig.drop(2, "fmain9_box/f");
    EXPECT_TRUE(rig.game->flag("i13_Hit"));
    // The drop goes straight to "b" with no animation, which is why input stays free here, unlike
    // after a press.
    EXPECT_EQ(box->currentLabel(), "b");
    EXPECT_FALSE(rig.game->inputLocked());
    EXPECT_EQ(rig.shownSlotWith(13), 0);
    // Each press locks input while the clue plays and ends at "b" again, so the second press must
    // work just like the first.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        rig.tap("fmain9_box/btn");
        EXPECT_TRUE(rig.game->inputLocked());
        rig.run(500);
        EXPECT_EQ(box->currentLabel(), "b");
        EXPECT_FALSE(rig.game->inputLocked());
        EXPECT_TRUE(rig.game->sharedobj().get("Clue8_Saw").boolOr(false));
    }
}

// Two conditions guard the lock: the dials and the four clue flags. The save has three of the
// flags, so the right code is refused first; then the fourth flag is set with the dials untouched,
// and the same click opens it.
TEST(FourClueLock, OpensOnTheRightDialsOnlyOnceAllFourCluesWereSeen) {
    SceneRig rig;
    rig.continueAt("main1", {"dClue1_Saw", "dClue2_Saw", "dClue3_Saw"});
    rig.go("iner12");
    const int answer[] = {5, 6, 8, 4};
    // Each dial starts at 1 and a click moves it on by one, so showing 5 takes four clicks; click
    // therefore counts from 1 up to, but not including, the answer.
    for (int k = 0; k < 4; ++k)
        for (int click = 1; click < answer[k]; ++click) rig.tap("fmain11_numlock2/N" + std::to_string(k + 1));
    rig.tap("fmain11_numlock2/Lock1");
    EXPECT_FALSE(rig.game->flag("num11_Corrected"));

    rig.g().setFlag("dClue4_Saw");
    rig.tap("fmain11_numlock2/Lock1");
    EXPECT_TRUE(rig.game->flag("num11_Corrected"));
    EXPECT_TRUE(rig.game->inputLocked());
    rig.run(500);
    EXPECT_FALSE(rig.game->inputLocked());
    rig.tap("fmain11_numlock2/oc");
    rig.run(2500);
    // The opened box gives item 45, which is one of the pieces for the circle socket of "zoom37".
    EXPECT_NE(rig.shownSlotWith(45), 0);
}

}  // namespace
}  // namespace wm::test
