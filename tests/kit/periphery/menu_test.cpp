/*
 * Drives the in-game menu, the pause screen and the information overlay by pointer on the play
 * screen. The menu slides between frame 1 and its open frame; mc1 and mc2 start the slides, and
 * the buttons on the open menu act through the host, the shell or another clip. Pausing sets
 * host.state.pausevar, the flag that also stops PlayClock's count. The loop has to run between
 * steps for the slides and animations to finish.
 */
#include <gtest/gtest.h>

#include "kit/clock/play_clock.h"
#include "kit/feed/links.h"
#include "kit/menu/menu.h"
#include "tests/kit/periphery/periphery_rig.h"

namespace wm::test {
namespace {

struct MenuRig : PeripheryRig {
    // The play screen has to show before setUp(), which works on its clips. The links member is
    // declared ahead of menu, because the menu is built from it.
    explicit MenuRig(int level = 1) : PeripheryRig(level), links(host), menu(host, links) {
        showPlayScreen();
        menu.setUp();
    }
    rt::ClipPtr clip(const std::string& path) const { return at(path); }
    void open() {
        down("menuclip/mc1");
        // 1500 ms is enough for the slide to stop on kOpenFrame; a button pressed sooner would
        // meet a menu still moving.
        run(1500);
        ASSERT_EQ(at("menuclip")->currentFrame(), kit::InGameMenu::kOpenFrame);
    }
    kit::Links links;
    kit::InGameMenu menu;
};

TEST(InGameMenu, OpensAndShutsOnMouseDownWithThePointerLockedWhileItSlides) {
    MenuRig rig;
    rt::ClipPtr m = rig.at("menuclip");
    EXPECT_EQ(m->currentFrame(), 1);
    EXPECT_FALSE(m->isPlaying());

    rig.down("menuclip/mc1");
    EXPECT_TRUE(rig.host.locked());
    EXPECT_EQ(m->currentLabel(), "s11");
    rig.run(1500);
    EXPECT_EQ(m->currentFrame(), 30);
    EXPECT_FALSE(m->isPlaying());
    EXPECT_FALSE(rig.host.locked());

    rig.down("menuclip/mc2");
    EXPECT_TRUE(rig.host.locked());
    EXPECT_EQ(m->currentLabel(), "s22");
    rig.run(1000);
    EXPECT_EQ(m->currentFrame(), 1);
    EXPECT_FALSE(rig.host.locked());

    rig.down("menuclip/mc1");  // armed again on its way back to "s1"
    EXPECT_EQ(m->currentLabel(), "s11");
}

TEST(InGameMenu, EachButtonActsOnItsOwnPointerEvent) {
    struct Case {
        const char* button;
        bool onClick;  // else on mouse down
        std::function<bool(MenuRig&)> acted;
    };
    const Case cases[] = {
        {"Home_btn", false, [](MenuRig& r) { return r.host.homes == 1; }},
        {"promo_btn", false, [](MenuRig& r) { return r.shell->calls == std::vector<std::string>{"promocallfunction"}; }},
        {"pausebut", false, [](MenuRig& r) { return r.at("pauseMc")->currentFrame() == 2; }},
        {"btnMute", true, [](MenuRig& r) { return r.at("_soundmc")->visible(); }},
        {"infrm_btn", true, [](MenuRig& r) { return r.at("infrm")->currentFrame() == 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        MenuRig rig;
        // Hidden first, since the check for btnMute is that _soundmc has become visible.
        rig.at("_soundmc")->setVisible(false);
        rig.open();
        const std::string path = std::string("menuclip/") + c.button;
        rig.down(path);
        // After mouse down alone, Home_btn has acted and btnMute has not. After the release both
        // must read true, and homes == 1 also shows that the release did not act a second time.
        EXPECT_EQ(c.acted(rig), !c.onClick);
        rig.up(path);
        EXPECT_TRUE(c.acted(rig));
    }
}

TEST(InGameMenu, ThePauseSoundAndInformationButtonsCloseTheMenuWithoutTheLock) {
    for (const char* b : {"pausebut", "btnMute", "infrm_btn"}) {
        SCOPED_TRACE(b);
        MenuRig rig;
        rig.open();
        // The menu slides shut by "s22" as it does for mc2, but here the pointer stays free while
        // it moves.
        rig.tap(std::string("menuclip/") + b);
        EXPECT_EQ(rig.at("menuclip")->currentLabel(), "s22");
        EXPECT_TRUE(rig.at("menuclip")->isPlaying());
        EXPECT_FALSE(rig.host.locked());
    }
}

TEST(PauseScreen, HoldsTheClockAndTheMusicUntilItsResumeButton) {
    MenuRig rig;
    rig.newPanel();
    kit::PlayClock clock(rig.host);
    clock.interaction();
    rig.open();
    // The clock started before open(), so 1500 ms have gone: 1500 % 1000 is 500, and 500 more
    // makes 2000. From a whole second, the later run of 1000 ms adds exactly one to the count.
    rig.run(1000 - 1500 % 1000);  // to a whole second
    const int before = rig.host.timeCount;

    rig.down("menuclip/pausebut");
    rt::ClipPtr pause = rig.at("pauseMc");
    EXPECT_EQ(pause->currentFrame(), 2);
    EXPECT_TRUE(rig.host.state.pausevar);
    EXPECT_TRUE(rig.playingSounds().empty());
    rig.run(10000);
    EXPECT_EQ(rig.host.timeCount, before);
    EXPECT_EQ(pause->child("boy")->currentFrame(), 4);  // played once and stopped
    EXPECT_FALSE(pause->child("boy")->isPlaying());

    // The flag and the music come back at once on the tap, while the clip, now on frame 3, still
    // has to play its way back to frame 1.
    rig.tap("pauseMc/MC");
    EXPECT_FALSE(rig.host.state.pausevar);
    EXPECT_EQ(rig.playingSounds(), std::vector<std::string>{"Level1_soundBg"});
    EXPECT_EQ(pause->currentFrame(), 3);
    rig.run(1000);  // counts again while the resume animation plays
    EXPECT_EQ(rig.host.timeCount, before + 1);
    EXPECT_EQ(pause->currentFrame(), 1);
}

// The pause screen's art is smaller than the stage: while it shows, a tap anywhere off its button
// lands on it, not on the rooms and the bar beneath; once it is gone they take taps again.
TEST(PauseScreen, WhileItShowsNothingBeneathTakesATap) {
    MenuRig rig;
    rig.newPanel();
    rig.open();
    rt::ClipPtr pause = rig.at("pauseMc");
    auto onPauseScreen = [&](rt::Point p) {
        // Climbs from the clip that would take the tap through its parents. A point that hits no
        // clip ends the loop at once and gives false.
        for (rt::ClipPtr c = rig.stage.hitTarget(p); c; c = c->parentPtr())
            if (c == pause) return true;
        return false;
    };
    const std::vector<rt::Point> points{{2, 2}, {400, 470}, {798, 240}, {20, 380}};
    rig.down("menuclip/pausebut");
    ASSERT_EQ(pause->currentFrame(), 2);
    for (rt::Point p : points) EXPECT_TRUE(onPauseScreen(p)) << p.x << "," << p.y;
    rig.tap("pauseMc/MC");
    EXPECT_TRUE(onPauseScreen(points[0])) << "still shown while it resumes";
    rig.run(1000);
    ASSERT_EQ(pause->currentFrame(), 1);
    for (rt::Point p : points) EXPECT_FALSE(onPauseScreen(p)) << p.x << "," << p.y;
}

TEST(PauseScreen, ResumingWithTheMusicSwitchOffStaysSilent) {
    MenuRig rig;
    rig.newPanel();
    // With the switch on, the same tap starts Level1_soundBg again, as the first pause test shows.
    rig.host.bgsoundon = false;
    rig.open();
    rig.down("menuclip/pausebut");
    rig.tap("pauseMc/MC");
    EXPECT_TRUE(rig.playingSounds().empty());
}

TEST(InformationOverlay, AClickAnywhereOnItHidesIt) {
    MenuRig rig;
    rig.open();
    rig.tap("menuclip/infrm_btn");
    rt::ClipPtr infrm = rig.at("infrm");
    ASSERT_EQ(infrm->currentFrame(), 2);
    rig.loop.pointerDown({20, 380});
    rig.loop.pointerUp({20, 380});
    EXPECT_EQ(infrm->currentFrame(), 1);
}

TEST(InGameMenu, FamilyCFadesAndCallsGodownAroundTheSoundAndInformationViews) {
    struct Case {
        int level;
        int fadesAfterSound, godownsAfterSound, fadesAfterInfoOpenAndClose;
    };
    // Levels 3 and 8 follow family C: one fade and one godown after the sound button, and two
    // fades for the overlay opened and closed again. Levels 1 and 6 have none.
    for (Case c : {Case{1, 0, 0, 0}, Case{6, 0, 0, 0}, Case{8, 1, 1, 2}, Case{3, 1, 1, 2}}) {
        SCOPED_TRACE(c.level);
        MenuRig rig(c.level);
        rig.open();
        rig.tap("menuclip/btnMute");
        EXPECT_EQ(rig.host.fades, c.fadesAfterSound);
        EXPECT_EQ(rig.host.godowns, c.godownsAfterSound);
        // The menu has to finish closing before open() can press mc1 again.
        rig.run(1000);
        rig.at("_soundmc")->setVisible(false);
        rig.open();
        // Drops the fades counted so far, so that only those of the overlay are left.
        rig.host.fades = 0;
        rig.tap("menuclip/infrm_btn");
        rig.loop.pointerDown({20, 380});
        rig.loop.pointerUp({20, 380});
        EXPECT_EQ(rig.host.fades, c.fadesAfterInfoOpenAndClose);
    }
}

TEST(InGameMenu, AStoppedLevelsSoundAndPauseButtonsGoDead) {
    MenuRig rig;
    rig.open();
    // The listeners go while the menu is open, so the frames show that the taps did nothing:
    // pauseMc stays on 1 and the menu on 30, its open frame.
    rig.menu.removeListeners();
    rig.tap("menuclip/pausebut");
    rig.tap("menuclip/btnMute");
    EXPECT_EQ(rig.at("pauseMc")->currentFrame(), 1);
    EXPECT_EQ(rig.at("menuclip")->currentFrame(), 30);
}

}  // namespace
}  // namespace wm::test
