// Dial locks in each family's form, the four-clue lock and level 1's opening hooks.
#include <gtest/gtest.h>

#include <array>

#include "tests/support/level_rig/kit_rig.h"

namespace wm::test {
namespace {

constexpr std::array<int, 5> kAnswer = {0, 2, 3, 1, 10};

struct LockRig : KitRig {
    explicit LockRig(int level) {
        open(level);
        newGame();
        audio->clear();
    }
    rt::ClipPtr lock(const char* name = "lockA") { return at(name); }
    rt::ClipPtr dial(int k, const char* name = "lockA") { return at(std::string(name) + "/N" + std::to_string(k)); }
    // clicks each dial round to its answer (dials start on frame 1)
    void setDials(const std::array<int, 5>& answer, const char* name = "lockA") {
        for (int k = 1; k <= 4; ++k)
            while (dial(k, name)->currentFrame() != answer[k]) tapAt(dial(k, name));
    }
    void confirm(const char* name = "lockA") { tap(std::string(name) + "/Lock1"); }
    bool opened(const char* name = "lockA") { return lock(name)->currentLabel() == "a1" && lock(name)->isPlaying(); }
};

// Arms lockA in the level's own form, with the confirm button and a clue flag.
void arm(LockRig& r, int level, const std::string& clue) {
    kit::GameMc& g = *r.game;
    rt::ClipPtr button = r.at("lockA/Lock1");
    switch (g.form().lockForm) {
        case kit::LockForm::Nine:
        case kit::LockForm::NineStopped:
            g.openLock(r.lock(), 4, "num1_Corrected", kAnswer, clue, "a1", "N", "opensnd", button);
            break;
        case kit::LockForm::OpenLock1:
            g.openLock1(r.lock(), "N", 4, kAnswer, clue, "num1_Corrected", "a1", button, "opensnd", "myclick");
            break;
        case kit::LockForm::Ten:
            g.openLock(r.lock(), 4, "num1_Corrected", kAnswer, clue, "a1", "N", "opensnd", button, "myclick");
            break;
    }
}

TEST(DialLock, EachFamilyFormOpensOnTheRightDialsOnceTheClueIsSeen) {
    struct Case {
        int level;
        const char* clickSound;
        bool buttonStoppedWhenArmed;
        bool buttonToFrame2;  // with a clue
    };
    const Case cases[] = {
        {1, "Level1_Click", false, false},  // A
        {2, "bankclick", true, true},       // B
        {3, "myclick", true, true},         // C: openLock1
        {4, "myclick", false, true},        // D: ten arguments
        {11, "myclick", false, false},      // D, level 11: no frame 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        LockRig r(c.level);
        r.at("lockA/Lock1")->play();
        arm(r, c.level, "Clue1_Saw");
        EXPECT_EQ(!r.at("lockA/Lock1")->isPlaying(), c.buttonStoppedWhenArmed);
        r.tapAt(r.dial(1));
        EXPECT_EQ(r.playedSounds().back(), c.clickSound);

        r.setDials(kAnswer);
        r.confirm();
        EXPECT_FALSE(r.game->flag("num1_Corrected"));  // right dials, clue not seen: stays armed
        EXPECT_FALSE(r.opened());

        r.game->setFlag("Clue1_Saw");
        r.confirm();
        EXPECT_TRUE(r.game->flag("num1_Corrected"));
        EXPECT_TRUE(r.opened());
        EXPECT_TRUE(r.game->inputLocked());
        EXPECT_EQ(r.at("lockA/Lock1")->currentFrame() == 2, c.buttonToFrame2);
        EXPECT_EQ(r.playedSounds().back(), "opensnd");
    }
}

TEST(DialLock, WithoutAConfirmButtonItOpensOnTheClickThatCompletesIt) {
    LockRig r(1);
    r.game->openLock(r.lock(), 4, "num21_Corrected", kAnswer, "", "a1", "N", "", nullptr);
    for (int k = 1; k <= 3; ++k)
        while (r.dial(k)->currentFrame() != kAnswer[k]) r.tapAt(r.dial(k));
    for (int f = 1; f < 9; ++f) r.tapAt(r.dial(4));
    EXPECT_FALSE(r.game->flag("num21_Corrected"));
    r.tapAt(r.dial(4));  // onto 10
    EXPECT_TRUE(r.game->flag("num21_Corrected"));
    EXPECT_TRUE(r.opened());
}

TEST(DialLock, ADialOfElevenFramesCyclesOneToTenAndAnOpenedLockIgnoresIt) {
    LockRig r(1);
    r.game->openLock(r.lock(), 4, "num1_Corrected", kAnswer, "", "a1", "N", "", r.at("lockA/Lock1"));
    std::vector<int> frames;
    for (int i = 0; i < 11; ++i) {
        r.tapAt(r.dial(1));
        frames.push_back(r.dial(1)->currentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}));
    r.setDials(kAnswer);
    r.confirm();
    ASSERT_TRUE(r.game->flag("num1_Corrected"));
    r.game->enabletrue();
    r.lock()->gotoAndStop(1);
    r.tapAt(r.dial(1));
    EXPECT_EQ(r.dial(1)->currentFrame(), 2);
}

TEST(DialLock, WithEffectsOffDialsAndOpeningAreSilentAndItStillOpens) {
    LockRig r(1);
    r.game->effctsound = false;
    r.game->openLock(r.lock(), 4, "num1_Corrected", kAnswer, "", "a1", "N", "Level1_slide", r.at("lockA/Lock1"));
    r.setDials(kAnswer);
    r.confirm();
    EXPECT_TRUE(r.game->flag("num1_Corrected"));
    EXPECT_TRUE(r.playedSounds().empty());
}

TEST(DialLock, TwoLocksInOneViewEachCheckTheirOwnAnswer) {
    LockRig r(1);
    constexpr std::array<int, 5> other = {0, 5, 5, 5, 5};
    r.game->openLock(r.lock("lockA"), 4, "num1_Corrected", kAnswer, "", "a1", "N", "", r.at("lockA/Lock1"));
    r.game->openLock(r.lock("lockB"), 4, "num2_Corrected", other, "", "a1", "N", "", r.at("lockB/Lock1"));
    r.setDials(kAnswer, "lockA");
    r.confirm("lockA");
    EXPECT_TRUE(r.game->flag("num1_Corrected"));
    EXPECT_FALSE(r.game->flag("num2_Corrected"));
    EXPECT_TRUE(r.opened("lockA"));
    EXPECT_FALSE(r.opened("lockB"));
}

TEST(DialLock, FourClueLockNeedsAllFourClues) {
    LockRig r(1);
    const std::array<std::string, 4> clues = {"mClue1_Saw", "mClue2_Saw", "mClue3_Saw", "mClue4_Saw"};
    r.game->FopenLock(r.lock(), 4, "num10_Corrected", kAnswer, clues, "a1", "N", "", r.at("lockA/Lock1"));
    r.setDials(kAnswer);
    EXPECT_EQ(r.playedSounds().back(), "Level1_Click");
    for (int i = 0; i < 3; ++i) r.game->setFlag(clues[i]);
    r.confirm();
    EXPECT_FALSE(r.game->flag("num10_Corrected"));
    r.game->setFlag(clues[3]);
    r.confirm();
    EXPECT_TRUE(r.game->flag("num10_Corrected"));
}

TEST(DialLock, Level1TakesTheUsedClueItemsOutWhenALockWithAClueOpens) {
    LockRig r(1);
    auto& bar = r.game->bar();
    int k = 1;
    for (int item : {4, 7, 15}) bar.slot(k++) = {true, true, item, "i" + std::to_string(item)};
    r.game->setFlag("Clue1_Saw");
    r.game->openLock(r.lock(), 4, "num1_Corrected", kAnswer, "Clue1_Saw", "a1", "N", "", r.at("lockA/Lock1"));
    r.setDials(kAnswer);
    r.confirm();
    EXPECT_EQ(bar.slot(1).frame, 7);  // magazine and magnifier gone
    EXPECT_FALSE(bar.slot(2).placed);
}

// A lock's "Locked until ..." (its child waitmark) shows only while the lock does not answer: by its
// clue, or all four, as it is armed and as they are set or cleared; a lock with no clue answers.
TEST(DialLock, ItsWaitMarkShowsOnlyWhileItsCluesAreUnseen) {
    LockRig r(1);
    auto mark = [&](const char* lock = "lockA") { return r.at(std::string(lock) + "/waitmark")->visible(); };
    r.game->openLock(r.lock(), 4, "num1_Corrected", kAnswer, "Clue1_Saw", "a1", "N", "", r.at("lockA/Lock1"));
    const std::array<std::string, 4> clues = {"mClue1_Saw", "mClue2_Saw", "mClue3_Saw", "mClue4_Saw"};
    r.game->FopenLock(r.lock("lockB"), 4, "num10_Corrected", kAnswer, clues, "a1", "N", "", r.at("lockB/Lock1"));
    EXPECT_TRUE(mark());
    EXPECT_TRUE(mark("lockB"));
    r.game->setFlag("Clue1_Saw");
    EXPECT_FALSE(mark());
    EXPECT_TRUE(mark("lockB"));
    for (int i = 0; i < 3; ++i) r.game->setFlag(clues[i]);
    EXPECT_TRUE(mark("lockB"));
    r.game->setFlag(clues[3]);
    EXPECT_FALSE(mark("lockB"));
    r.game->clearFlag("Clue1_Saw");
    EXPECT_TRUE(mark());

    // armed again (the view shown again): as its flags are now, and no longer by its old clue
    r.game->setFlag("Clue1_Saw");
    r.at("lockA/waitmark")->setVisible(true);
    r.game->openLock(r.lock(), 4, "num1_Corrected", kAnswer, "", "a1", "N", "", r.at("lockA/Lock1"));
    EXPECT_FALSE(mark());
    r.game->clearFlag("Clue1_Saw");
    EXPECT_FALSE(mark());
    // a lock whose clip went with its frame is let go
    r.lock("lockB")->removeFromParent();
    r.game->setFlag("Clue1_Saw");
}

// Family D sounds a dial's click before the dial steps; level 11 after it. A script on the dial's
// frame 2 sees whether the click has sounded yet.
TEST(DialLock, Level11SoundsTheClickAfterTheDialStepsTheRestOfFamilyDBefore) {
    for (const auto& [level, soundedBeforeStep] : {std::pair{4, true}, std::pair{11, false}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        LockRig r(level);
        arm(r, level, "");
        size_t soundsAtStep = 99;
        r.dial(1)->addFrameScript(2, [&] { soundsAtStep = r.playedSounds().size(); });
        r.tapAt(r.dial(1));
        ASSERT_EQ(r.dial(1)->currentFrame(), 2);
        EXPECT_EQ(r.playedSounds().back(), "myclick");
        EXPECT_EQ(soundsAtStep, soundedBeforeStep ? 1u : 0u);
    }
}

// Level 11's one-tap opener: the tap sends the clicked clip to the label and stops it there, with no
// sound, flag or input lock; it shares the click-to-open register, so the last arming is what it holds.
TEST(ClickToOpen, TheOneTapOpenerGoesToItsLabelSilentlyAndOnce) {
    LockRig r(11);
    r.game->Click_Movefun(r.at("clickB/f"), nullptr, "postclick_squre", "a1", "epi1slide");
    r.game->Click_openfun(r.at("clickA"), nullptr, "a1", "epi1click");
    EXPECT_EQ(r.game->clickOpen().Clk_McL.lock(), r.at("clickA"));
    EXPECT_EQ(r.game->clickOpen().Clk_vstr, "");
    r.tap("clickA");
    EXPECT_EQ(r.at("clickA")->currentLabel(), "a1");
    EXPECT_FALSE(r.at("clickA")->isPlaying());
    EXPECT_TRUE(r.playedSounds().empty());
    EXPECT_FALSE(r.game->inputLocked());

    r.at("clickA")->gotoAndStop(1);
    r.tap("clickA");  // the handler went with the tap
    EXPECT_EQ(r.at("clickA")->currentFrame(), 1);
}

TEST(ClickToOpen, TheClickedClipOpensOnceEvenWhenAnotherWasArmedLast) {
    LockRig r(1);
    r.game->Click_Movefun(r.at("clickA/f"), r.at("clickA"), "moveclick_cone", "a1", "Level1_slide");
    r.game->Click_Movefun(r.at("clickB/f"), r.at("clickB"), "postclick_squre", "a1", "");
    r.tap("clickA/f");
    EXPECT_TRUE(r.game->flag("moveclick_cone"));
    EXPECT_FALSE(r.game->flag("postclick_squre"));
    EXPECT_EQ(r.at("clickA")->currentLabel(), "a1");
    EXPECT_EQ(r.at("clickB")->currentFrame(), 1);
    EXPECT_TRUE(r.game->inputLocked());
    EXPECT_EQ(r.playedSounds().back(), "Level1_slide");

    r.game->enabletrue();
    r.at("clickA")->gotoAndStop(1);
    r.tap("clickA/f");  // once only
    EXPECT_EQ(r.at("clickA")->currentFrame(), 1);
}

TEST(ClickToOpen, FamilyCPlaysTheClickedClipItself) {
    LockRig r(3);
    r.game->Click_Movefun(r.at("clickA"), "moveclick_cone", "a1", "");
    r.tap("clickA");
    EXPECT_EQ(r.at("clickA")->currentLabel(), "a1");
}

TEST(SkipButton, ShownOnceTheClueIsSetAndHandsTheFinishToTheShell) {
    LockRig r(1);
    int finished = 0;
    rt::ClipPtr skip = r.at("pickA");  // any clip stands in for skip_btn
    r.game->armSkip(skip, "kappal_saw1", [&] { ++finished; }, "rotate_puzdone");
    EXPECT_FALSE(skip->visible());
    r.game->setFlag("kappal_saw1");
    r.game->armSkip(skip, "kappal_saw1", [&] { ++finished; }, "rotate_puzdone");
    r.tapAt(skip);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(r.shell->calls.back(), "skipcallfunction rotate_puzdone");
}

}  // namespace
}  // namespace wm::test
