// The periphery on a real level class object: what a game start sets up, and what the level's
// stop and the shell's removal take down again.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "kit/clock/clock_text.h"
#include "kit/feed/more_games.h"
#include "kit/menu/menu.h"
#include "levels/level04/game_mc4.h"
#include "levels/level05/game_mc5.h"
#include "tests/kit/periphery/periphery_rig.h"
#include "tests/support/http_server.h"

namespace wm::test {
namespace {

// Downloads take real time while the rig's clock is virtual, so this ticks the rig and sleeps 2 ms
// by turns until nothing is pending. After ten seconds it gives up without reporting; the caller's
// next expectation is what fails then.
void waitForDownloads(GameRig& rig) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (rig.downloads.busy() && std::chrono::steady_clock::now() < deadline) {
        rig.tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(PlayScreen, AGameStartsItsClockMenuPauseScreenSoundPanelAndFeed) {
    HttpServer server;
    server.route("/android/Game.xml",
                 HttpRoute{200, "<Games><New id='9' title='Escape the Mill' url='https://games.test/mill'/></Games>"});
    GameRig rig(1);
    // The feed host has to point at the local server before the game start that fetches from it.
    rig.settings.applyOverride("kit.more_games_host=" + server.url(""));
    rig.open();
    rig.newGame();

    EXPECT_EQ(rig.at("timeText")->text(), "0:0");
    EXPECT_EQ(rig.playingSounds(), std::vector<std::string>{"Level1_soundBg"});
    EXPECT_FALSE(rig.at("_soundmc")->visible());
    waitForDownloads(rig);
    EXPECT_EQ(rig.at("mcNewGameInfo/mcNewGameInfotxt")->text(), "Today Escape Game: Escape the Mill");

    // Read after the wait, because the wait ticks the rig a number of times that differs from run
    // to run.
    const int t0 = rig.game.timeCount;
    rig.run(2000);
    EXPECT_EQ(rig.game.timeCount, t0 + 2);
    EXPECT_EQ(rig.at("timeText")->text(), kit::clockText(t0 + 2));

    rig.openMenu();
    rig.tap("menuclip/btnMute");
    EXPECT_TRUE(rig.at("_soundmc")->visible());
    rig.tap("_soundmc/_closeBtn");
    EXPECT_FALSE(rig.at("_soundmc")->visible());
    EXPECT_EQ(rig.at("_fade")->currentFrame(), 2);  // level 1 fades as the panel closes
    rig.run(1000);

    rig.openMenu();
    // Taken once the menu is open, since openMenu() itself runs 1500 ms of game time. From here
    // the count must hold still through 5000 ms of pause and then move by one in the 1000 ms after
    // the resume.
    const int paused = rig.game.timeCount;
    rig.down("menuclip/pausebut");
    EXPECT_TRUE(rig.playingSounds().empty());
    rig.run(5000);
    EXPECT_EQ(rig.game.timeCount, paused);
    rig.tap("pauseMc/MC");
    EXPECT_EQ(rig.playingSounds(), std::vector<std::string>{"Level1_soundBg"});
    rig.run(1000);
    EXPECT_EQ(rig.game.timeCount, paused + 1);

    rig.tap("WalkThroughMc");
    rig.tap("commentMc");
    // Compares the whole list, so an extra shell call made anywhere earlier in this test would
    // fail it too.
    EXPECT_EQ(rig.shell->calls, (std::vector<std::string>{"walktr 1", "commentFun 1"}));
}

// stopAll() silences the loop without telling the panel, and Soundinit() on the game's current
// panel has to start it again. The exact list also rules out a second copy of the loop.
TEST(PlayScreen, TheShellsContinueRestartsTheMusicThroughThePanelOfThisGame) {
    GameRig rig(1);
    rig.open();
    rig.newGame();
    rig.sound.stopAll();  // the pause popup
    ASSERT_TRUE(rig.game.soundmc());
    rig.game.soundmc()->Soundinit();  // its continue
    EXPECT_EQ(rig.playingSounds(), std::vector<std::string>{"Level1_soundBg"});
}

TEST(PlayScreen, TheMenusHomeTakesDownTheClockThePanelAndTheDrawingLayers) {
    GameRig rig(7);
    rig.open();
    rig.newGame();
    // The layer is the last child of the stage root, above the level clip and not inside it.
    // Taking the clip off the stage would therefore leave the layer behind, so the level has to
    // remove and clear it separately. The pointer held here lets the test inspect the layer after
    // it has left the stage.
    rt::ClipPtr line = rig.game.drawingLayer("line1");
    line->graphics().lineStyle(10, 0x66FFFF);
    line->graphics().moveTo(0, 0);
    line->graphics().lineTo(100, 100);
    ASSERT_EQ(rig.stage.root()->childAt(rig.stage.root()->numChildren() - 1), line);

    rig.openMenu();
    rig.down("menuclip/Home_btn");
    // Pressing Home reaches GameRig's onRoot handler, which takes the clip off the stage; rig.clip
    // still holds it, so its parent can be checked.
    ASSERT_FALSE(rig.clip->parent());
    EXPECT_FALSE(line->parent());
    EXPECT_TRUE(line->graphics().segments().empty());
    const int t = rig.game.timeCount;
    rig.run(3000);
    EXPECT_EQ(rig.game.timeCount, t);
    EXPECT_FALSE(rig.game.soundPanel()->thisAccess->hasListeners(rt::EventType::EnterFrame));  // died
    EXPECT_EQ(rig.game.drawingLayer("line1"), line);  // the same layer for the object's lifetime
}

TEST(PlayScreen, TheLevelsStopSilencesItAndLeavesTheMenusSoundAndPauseButtonsDead) {
    GameRig rig(9);
    rig.open();
    rig.newGame();
    rt::ClipPtr line = rig.game.drawingLayer("line");
    rig.openMenu();
    // Unlike Home, this leaves the level clip on the stage with the menu open. The two buttons
    // below can still be pressed, and the test shows that they no longer do anything.
    rig.game.removel();
    EXPECT_TRUE(rig.playingSounds().empty());
    EXPECT_FALSE(line->parent());
    const int t = rig.game.timeCount;
    rig.run(2000);
    EXPECT_EQ(rig.game.timeCount, t);
    rig.tap("menuclip/btnMute");
    rig.down("menuclip/pausebut");
    EXPECT_FALSE(rig.at("_soundmc")->visible());
    // Frame 1 is the pause screen's resting frame, so the press on pausebut did not open it.
    EXPECT_EQ(rig.at("pauseMc")->currentFrame(), 1);
}

TEST(GameMc5, TheWaterFollowsTheSceneAndComesBackWithTheResume) {
    GameRig rig(5);
    rig.open();
    rig.newGame();
    // The exact list shows that a new game on "main1" starts with the music alone; the waterfall
    // is first heard after the resume below.
    EXPECT_EQ(rig.playingSounds(), std::vector<std::string>{"Level5_soundBg"});
    auto pauseAndResume = [&] {
        rig.openMenu();
        rig.down("menuclip/pausebut");
        rig.tap("pauseMc/MC");
        rig.run(1000);
    };
    pauseAndResume();  // the resume brings back the water of the scene shown
    EXPECT_TRUE(rig.playing("Level1_fallwater"));
    EXPECT_FALSE(rig.playing("Level1_flatwater"));

    // The move itself is checked just for ending the waterfall. The flat water of "zoom7" is
    // expected after the next pause and resume, when the sounds are set up for the scene then
    // shown.
    rig.tap("zoom7");  // a move by the "zoom" rule: the waterfall stops off "main1"
    ASSERT_EQ(rig.label(), "zoom7");
    EXPECT_FALSE(rig.playing("Level1_fallwater"));
    pauseAndResume();
    EXPECT_TRUE(rig.playing("Level1_flatwater"));
    EXPECT_FALSE(rig.playing("Level1_fallwater"));
    EXPECT_TRUE(rig.playing("Level5_soundBg"));
}

TEST(GameMc4, TheBackArrowForgetsTheEnteredTaps) {
    GameRig rig(4);
    rig.open();
    rig.newGame();
    auto& game = dynamic_cast<levels::GameMc4&>(rig.game);
    rig.clip->gotoAndStop("zoom7");
    // The jump above goes past the hotspot that leads to "zoom7", so the frame to return to is set
    // by hand. st9 gets some text so that its clearing can be seen.
    game.backFrame = "main1";
    game.st9 = "312";
    rig.tap("downbtn");
    EXPECT_EQ(rig.label(), "main1");
    EXPECT_EQ(game.st9, "");
    rig.tap("WalkThroughMc");
    EXPECT_EQ(rig.shell->calls, std::vector<std::string>{"walktr 4"});
}

// The level hears of every landing by its taken flag, after the flag is set (level 6's
// midpuzz53 step stands on it).
TEST(Landing, TheLevelHearsOfALandingByItsTakenFlag) {
    // Both numbers give a KitLevel, whose itemLanded() override fills rig.landed.
    for (int level : {6, 10}) {
        SCOPED_TRACE(level);
        GameRig rig(level);
        rig.open();
        rig.newGame();
        rig.clip->gotoAndStop("zoom53");
        rt::ClipPtr ball = rt::Clip::create("ball");
        // A clip made by hand has no area of its own; the shape gives the tap something to hit.
        ball->setShape(rt::RectDesc{0, 0, 30, 30});
        rig.clip->addChild(ball);
        rig.game.object_takenfun(ball, 17, "minusball3");
        rig.tapAt(ball);
        EXPECT_TRUE(rig.landed.empty()) << "not before the item reaches the bar";
        // Virtual time for the item to travel to the bar. The tap alone must not report a landing,
        // which is why the list is checked on both sides of this run.
        rig.run(2000);
        EXPECT_EQ(rig.landed, std::vector<std::string>{"minusball3"});
        EXPECT_TRUE(rig.game.flag("minusball3"));
    }
}

TEST(StartScreen, TheSiteAndShareButtonsOpenTheirPagesOnMouseDown) {
    GameRig rig(1);
    rig.settings.applyOverride("kit.games_site=https://maker.test/");
    rig.settings.applyOverride("kit.share_host3=https://three.test");
    // The game's address goes into the share link percent-encoded: ":" becomes %3A and "/" becomes
    // %2F, giving the status value expected below.
    rig.shell->gameUrl = "https://store.test/wickmoor";
    rig.open();
    ASSERT_EQ(rig.label(), "start");
    // Presses without a release, so a page that waited for the mouse to come up would be missing
    // from the list. tuvolibtn and mcMoreGames lead to the same site, hence the repeated first
    // address.
    rig.down("tuvolibtn");
    rig.down("mcMoreGames");
    rig.down("twitter_btn");
    EXPECT_EQ(rig.browser.opened(), (std::vector<std::string>{"https://maker.test/", "https://maker.test/",
                                                              "https://three.test/home?status=https%3A%2F%2Fstore.test%2Fwickmoor"}));
}

}  // namespace
}  // namespace wm::test
