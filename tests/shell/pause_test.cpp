// The pause popup on idleness and deactivation, continue and quit, and the episode list's pause.
#include <gtest/gtest.h>

#include "tests/shell/shell_rig.h"

namespace wm::test {
namespace {

// Runs 41 s of virtual time with no input, one second past the idle threshold of 40 that the shell
// has once the menu is reached.
void goIdle(ShellRig& rig) { rig.run(41000); }

TEST(PausePopup, OnTheMenuOnlyTheSaveFileIsWritten) {
    // Idleness and deactivation must have the same effect, so the test runs once for each. A new
    // rig per pass keeps the first pass's state out of the second.
    for (bool idle : {true, false}) {
        ShellRig rig;
        rig.toMenu();
        // Starting the shell has already written this file, so it is removed here; finding it
        // later proves that the pause wrote it.
        std::filesystem::remove(rig.saveFile());
        if (idle)
            goIdle(rig);
        else
            rig.loop.lifecycle().deactivate();
        EXPECT_TRUE(std::filesystem::exists(rig.saveFile()));
        EXPECT_EQ(rig.audio->stopAllCount(), 0);
        EXPECT_FALSE(rig.shell->pausePopup()->parent());
    }
}

TEST(PausePopup, PausingAGameInPlaySilencesItSavesItAndStopsItsClock) {
    for (bool idle : {true, false}) {
        ShellRig rig;
        rig.toMenu();
        rig.openLevel(1);
        auto* level = rig.level(1);
        level->play();
        // The sound loops without end and the 2 s run outlasts one 1000 ms play of it, so a
        // playing count of 0 can only come from the pause.
        rig.sound.play("music", 1, rt::kLoopForever);
        rig.run(2000);
        std::filesystem::remove(rig.saveFile());
        if (idle)
            goIdle(rig);
        else
            rig.loop.lifecycle().deactivate();
        // Read after the pause rather than fixed beforehand: in the idle pass the play clock goes
        // on counting through the wait until the pause arrives.
        int at = level->secondsPlayed();
        EXPECT_TRUE(std::filesystem::exists(rig.saveFile()));
        EXPECT_EQ(rig.sound.playingCount(), 0);
        EXPECT_TRUE(rig.shell->pausePopup()->visible());
        EXPECT_EQ(rig.counts.stores, 1);
        EXPECT_TRUE(level->clipState().pausevar);
        // The stub's interval callback returns before counting while pausevar is set, so three
        // more seconds must add nothing.
        rig.run(3000);
        EXPECT_EQ(level->secondsPlayed(), at);

        rig.downAt(rig.shell->pausePopup()->child("continu"));
        EXPECT_FALSE(rig.shell->pausePopup()->visible());
        EXPECT_FALSE(level->clipState().pausevar);
        // One Soundinit call is how the shell asks the level to bring back the music that the
        // pause stopped.
        EXPECT_EQ(rig.counts.soundinits, 1);
        // A 1000 ms interval fires twice in any 2000 ms, wherever in its period the popup was
        // closed, so the expected gain is exactly 2.
        rig.run(2000);
        EXPECT_EQ(level->secondsPlayed(), at + 2);
    }
}

// The popup's art is smaller than the stage: a tap anywhere off its buttons must still reach
// nothing of the level beneath while it shows, and the level again once it is gone.
TEST(PausePopup, WhileItShowsNothingBeneathTakesATap) {
    ShellRig rig;
    rig.toMenu();
    rig.openLevel(1);
    auto* level = rig.level(1);
    level->play();
    const rt::ClipPtr& popup = rig.shell->pausePopup();
    // Climbs from the topmost clip hit at p through its parents. Reaching the popup means that it
    // took the tap; a point that hits nothing gives a null clip, skips the loop and yields false.
    auto inPopup = [&](rt::Point p) {
        for (rt::ClipPtr c = rig.stage.hitTarget(p); c; c = c->parentPtr())
            if (c == popup) return true;
        return false;
    };
    // Points near the edges of the 800 x 480 stage and one further in, none on a popup button.
    const std::vector<rt::Point> points{{2, 2}, {400, 470}, {798, 240}, {100, 300}};
    rig.loop.lifecycle().deactivate();
    ASSERT_TRUE(popup->visible());
    for (rt::Point p : points) EXPECT_TRUE(inPopup(p)) << p.x << "," << p.y;
    // The same points are tried again after continue, so a popup that went on catching taps while
    // hidden would fail here.
    rig.downAt(popup->child("continu"));
    for (rt::Point p : points) EXPECT_FALSE(inPopup(p)) << p.x << "," << p.y;
}

// openLevel ends on "start", before the stub's "game" script has run: there is no play clock yet
// and soundmc() still gives null. A pause then has no game to store and shows no popup.
TEST(PausePopup, ALevelNotInPlayIsNotPaused) {
    ShellRig rig;
    rig.toMenu();
    rig.openLevel(1);  // on its start screen
    rig.loop.lifecycle().deactivate();
    EXPECT_FALSE(rig.shell->pausePopup()->visible());
    EXPECT_EQ(rig.counts.stores, 0);
}

TEST(PausePopup, ContinueLeavesTheLevelPausedUnderItsOwnPauseScreen) {
    ShellRig rig;
    rig.toMenu();
    rig.openLevel(1);
    auto* level = rig.level(1);
    level->play();
    // The stub has no pause button, so its pause is built by hand: pauseMc on frame 2 and pausevar
    // set. Both must be in place before the deactivation, since the test is about a pause that the
    // popup finds already there.
    level->thisAccess()->child("pauseMc")->gotoAndStop(2);  // the level's own pause screen
    level->clipState().pausevar = true;
    rig.loop.lifecycle().deactivate();
    rig.downAt(rig.shell->pausePopup()->child("continu"));
    EXPECT_FALSE(rig.shell->pausePopup()->visible());
    // Continue lifts only the pause that the popup brought. The level's own pause stays in force,
    // and so does the silence: Soundinit is not called.
    EXPECT_TRUE(level->clipState().pausevar);
    EXPECT_TRUE(level->pausevar);
    EXPECT_EQ(rig.counts.soundinits, 0);
}

// The ending runs on under the popup to "cong", where no game is in play any more; the pause
// it met goes with it, so the level's next game is not started paused.
TEST(PausePopup, ContinueAfterTheGameEndedUnderItLeavesNothingPaused) {
    ShellRig rig;
    rig.toMenu();
    rig.openLevel(1);
    auto* level = rig.level(1);
    level->play();
    rig.loop.lifecycle().deactivate();
    // Without this pause in place, the check after continue that nothing is paused would pass for
    // no reason.
    ASSERT_TRUE(level->clipState().pausevar);
    // Stands in for an ending that plays out under the popup; the stub's "cong" script clears
    // sount, the flag its "game" script had set.
    level->thisAccess()->gotoAndStop("cong");
    rig.downAt(rig.shell->pausePopup()->child("continu"));
    EXPECT_FALSE(rig.shell->pausePopup()->visible());
    EXPECT_FALSE(level->clipState().pausevar);
    EXPECT_EQ(rig.counts.soundinits, 0);  // nothing plays on "cong" to bring the music back for
}

TEST(PausePopup, QuitKeepsPlayMadeUnderThePopup) {
    ShellRig rig;
    rig.toMenu();
    rig.openLevel(1);
    rig.level(1)->play();
    rig.loop.lifecycle().deactivate();
    ASSERT_EQ(rig.counts.stores, 1);
    // The deactivation has already stored once and written the file. Removing it shows that quit
    // writes again, and the store count going from 1 to 2 shows that the level was asked for its
    // data afresh first.
    std::filesystem::remove(rig.saveFile());
    rig.downAt(rig.shell->pausePopup()->child("quit"));
    EXPECT_TRUE(rig.loop.lifecycle().exitRequested());
    EXPECT_EQ(rig.counts.stores, 2);
    EXPECT_TRUE(std::filesystem::exists(rig.saveFile()));
}

TEST(PausePopup, LeavingUnderThePopupDoesNotBringItBackWithTheNextOpening) {
    ShellRig rig;
    rig.toMenu();
    rig.openLevel(1);
    rig.level(1)->play();
    rig.loop.lifecycle().deactivate();
    ASSERT_TRUE(rig.shell->pausePopup()->visible());
    rig.level(1)->goHome();  // the in-game menu's Home lies outside the popup
    rig.openLevel(1);
    // Having a parent and being visible are separate states: the new opening puts the popup back
    // on the display list, but it must stay hidden until the next pause.
    EXPECT_TRUE(rig.shell->pausePopup()->parent());
    EXPECT_FALSE(rig.shell->pausePopup()->visible());
}

TEST(PausePopup, APauseDuringAFirstOpeningTouchesNoLevel) {
    ShellRig rig;
    rig.toMenu();
    rig.downAt(rig.find("icon_clip2"));
    // A non-null lastScene() means that the intro scene has been made, which is the point from
    // which it can be skipped.
    ASSERT_TRUE(rig.runUntil([&] { return rig.shell->lastScene() != nullptr; }));
    rig.shell->promoskipfun1();  // on to the level package, which has not come yet
    // The state under test is the gap in which a level is being opened but has no clip on screen.
    ASSERT_TRUE(rig.shell->openingLevel());
    rig.loop.lifecycle().deactivate();
    // Called directly, because with the popup off the display list there is no button to press.
    rig.shell->continueFun();
    EXPECT_FALSE(rig.shell->pausePopup()->parent());
    EXPECT_EQ(rig.counts.stores, 0);
    // The pause and the continue must not have broken off the opening: the level still arrives.
    ASSERT_TRUE(rig.runUntil([&] { return rig.shell->onScreenLevelClip() != nullptr; }));
}

TEST(EpisodeList, OpeningItPausesTheLevelBeneathIt) {
    ShellRig rig;
    rig.toMenu();
    rig.openLevel(3);
    auto* level = rig.level(3);
    level->play();
    rig.shell->promocallfunction();
    auto list = rig.shell->episodeList();
    auto popup = rig.shell->pausePopup();
    EXPECT_EQ(list->y(), 30);
    EXPECT_TRUE(popup->visible());
    // Siblings with a higher child index are drawn later, so the popup lies under the list.
    EXPECT_LT(popup->parent()->childIndex(popup.get()), list->parent()->childIndex(list.get()));
    EXPECT_TRUE(level->clipState().pausevar);
    EXPECT_EQ(rig.counts.stores, 1);
    EXPECT_TRUE(rig.shell->promoClickload());

    // On the first page there is nothing to go back to, so l1 is hidden and only l2 shows.
    auto mc = list->child("mc");
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_FALSE(list->child("l1")->visible());
    EXPECT_TRUE(list->child("l2")->visible());
    EXPECT_EQ(mc->child("a1")->currentFrame(), 2);
    EXPECT_EQ(mc->child("b1")->currentFrame(), 2);

    // Eleven taps from frame 1 lead to frame 12, the last page, where the two arrows have changed
    // roles.
    for (int i = 1; i < 12; ++i) rig.tapAt(list->child("l2"));
    EXPECT_EQ(mc->currentFrame(), 12);
    EXPECT_TRUE(list->child("l1")->visible());
    EXPECT_FALSE(list->child("l2")->visible());

    rig.tapAt(list->child("_closeBtn"));
    EXPECT_FALSE(list->parent());
    EXPECT_FALSE(rig.shell->promoClickload());
    // Closing the list removes the list alone. The game stays paused under the popup until the
    // player continues.
    EXPECT_TRUE(popup->visible());
    EXPECT_TRUE(level->clipState().pausevar);
}

TEST(EpisodeList, AChosenScenePlaysAboveTheListAndTheListStays) {
    ShellRig rig;
    rig.toMenu();
    rig.openLevel(1);
    rig.level(1)->play();
    rig.shell->promocallfunction();
    auto list = rig.shell->episodeList();
    rig.tapAt(list->child("l2"));
    // b2 is on the second page, hence the tap on l2 before it.
    rig.tapAt(list->find("mc/b2"));
    // Opening the level has already played a scene, so a non-null lastScene() is not enough;
    // having a parent shows that the scene is on the stage now.
    ASSERT_TRUE(rig.runUntil([&] { return rig.shell->lastScene() && rig.shell->lastScene()->parent(); }));
    auto scene = rig.shell->lastScene();
    EXPECT_GT(scene->parent()->childIndex(scene.get()), list->parent()->childIndex(list.get()));
    EXPECT_EQ(scene->find("ep1_intro/caption")->text(), "Level 2: the way out");
    // A scene that has played out is taken off its parent. The list must then still be on the page
    // it was left on, with the level's clip still on screen.
    ASSERT_TRUE(rig.runUntil([&] { return !scene->parent(); }, 10000));
    EXPECT_TRUE(list->parent());
    EXPECT_EQ(list->child("mc")->currentFrame(), 2);
    EXPECT_NE(rig.shell->onScreenLevelClip(), nullptr);
}

}  // namespace
}  // namespace wm::test
