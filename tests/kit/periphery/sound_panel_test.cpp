/*
 * Tests the sound panel against the fake host, whose volume, switches and scene label the panel
 * reads and changes. Most cases use PanelRig, which shows the play screen with a panel already
 * made and visible, then tap switches or drag the knob and compare the host's values with what the
 * recording audio device was told. The knob's x on the 300 wide track divided by 300 is the
 * volume, and the expected numbers follow from that. The SoundMc5 cases at the end add the water
 * loops, which depend on the scene label and the effects switch.
 */
#include <gtest/gtest.h>

#include "kit/sound_panel/panel_form.h"
#include "kit/sound_panel/sound_mc5.h"
#include "tests/kit/periphery/periphery_rig.h"

namespace wm::test {
namespace {

struct PanelRig : PeripheryRig {
    explicit PanelRig(int level = 1) : PeripheryRig(level) {
        showPlayScreen();
        newPanel();
        // Making a panel hides its clip, so this follows newPanel(). A test that makes another
        // panel has to show the clip again before tapping or dragging in it.
        at("_soundmc")->setVisible(true);  // as the menu's sound button shows it
    }
    kit::SoundPanel& panel() { return *host.panel; }
    rt::ClipPtr knob() { return at("_soundmc/volumeslider/mc"); }
    // Presses the knob, moves the pointer by dx (and off the track) and lets go there.
    void slide(double dx) {
        // Measured from where the knob stands now, so dx is relative to the current volume and not
        // to the track's left end.
        const rt::Point p = centre("_soundmc/volumeslider/mc");
        const rt::Point to{p.x + dx, p.y + 60};
        loop.pointerDown(p);
        loop.pointerMove(to);
        // A frame passes with the knob still held, so the panel can turn its new place into a
        // volume before the release; the tick after the release lets the end of the drag settle.
        tick();
        loop.pointerUp(to);
        tick();
    }
};

TEST(SoundPanel, EveryLevelHasItsPanelClassByName) {
    for (int n = 1; n <= 12; ++n) {
        const std::string name = "soundMc" + std::to_string(n);
        std::unique_ptr<kit::SoundPanel> p = kit::createSoundPanel(name);
        ASSERT_TRUE(p) << name;
        EXPECT_EQ(p->form().level, n);
        // Level 5 is the one number whose panel has the water loops. A name that fits no panel
        // gives null, as the two checks after the loop show.
        EXPECT_EQ(dynamic_cast<kit::SoundMc5*>(p.get()) != nullptr, n == 5) << name;
    }
    EXPECT_FALSE(kit::createSoundPanel("soundMc13"));
    EXPECT_FALSE(kit::createSoundPanel("GameMc1"));
}

TEST(SoundPanel, StartsTheMusicLoopHiddenWithBothSwitchesOn) {
    PeripheryRig rig;
    rig.showPlayScreen();
    // Set before newPanel(), because the panel takes its starting volume and knob place from the
    // host: 0.5 * 300 puts the knob at 150.
    rig.host.volumse = 0.5;
    kit::SoundPanel& p = rig.newPanel();
    EXPECT_FALSE(rig.at("_soundmc")->visible());
    ASSERT_EQ(rig.audio->played().size(), 1u);
    EXPECT_EQ(rig.audio->played()[0].name, "Level1_soundBg");
    EXPECT_TRUE(rig.audio->played()[0].forever);
    EXPECT_DOUBLE_EQ(rig.audio->played()[0].volume, 0.5);
    EXPECT_DOUBLE_EQ(rig.at("_soundmc/volumeslider/mc")->x(), 150);
    for (const char* c : {"bgsoundBtn", "musicMc", "effectsoundBtn", "effectMc"})
        EXPECT_EQ(rig.at(std::string("_soundmc/") + c)->currentFrame(), 1) << c;
    EXPECT_EQ(p.num1, 0);
}

TEST(SoundPanel, TheKnobStopsAtTheTrackEndsAndTheVolumeStaysWithinZeroAndOne) {
    struct Case {
        double start, dx, volume, knobX;
    };
    // With volume 1 the knob starts at 300, so a move of -120 ends at 180, and 180 / 300 = 0.6.
    // From 0.5 it starts at 150, and moves of -1000 and 1000 stop at 0 and 300. The last case is
    // the smallest step, one pixel, worth 1/300.
    for (Case c : {Case{1, 100, 1, 300}, Case{1, -120, 0.6, 180}, Case{0.5, -1000, 0, 0}, Case{0.5, 1000, 1, 300},
                   Case{0, 1, 1.0 / 300, 1}}) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.dx);
        PanelRig rig;
        rig.host.volumse = c.start;
        // The rig's constructor has already made a panel at volume 1; a new one is needed to pick
        // up the starting volume of this case.
        rig.newPanel();
        rig.at("_soundmc")->setVisible(true);
        rig.tick();
        rig.slide(c.dx);
        EXPECT_DOUBLE_EQ(rig.knob()->x(), c.knobX);
        // The pointer is let go 60 below the knob, yet the knob must stay on the track's line.
        EXPECT_DOUBLE_EQ(rig.knob()->y(), 0);
        EXPECT_DOUBLE_EQ(rig.host.volumse, c.volume);
        EXPECT_DOUBLE_EQ(rig.audio->volumeOf(rig.panel().mySoundChanel->voice()), c.volume);
        EXPECT_FALSE(rig.stage.dragging());
    }
}

TEST(SoundPanel, AKnobPutPastEitherEndNeverPushesTheVolumeOutOfZeroToOne) {
    for (double x : {-50.0, 400.0}) {
        SCOPED_TRACE(x);
        PanelRig rig;
        rig.host.volumse = 0.5;
        rig.newPanel();
        rig.tick();
        // Moves the knob without a drag, so the drag's own bounds do not apply and the volume has
        // to be limited separately: 400 / 300 would be about 1.33 and -50 / 300 is below zero.
        rig.knob()->setX(x);
        rig.tick();
        EXPECT_DOUBLE_EQ(rig.host.volumse, x < 0 ? 0 : 1);
        EXPECT_DOUBLE_EQ(rig.audio->volumeOf(rig.panel().mySoundChanel->voice()), rig.host.volumse);
    }
}

TEST(SoundPanel, TheSwitchesTurnMusicAndEffectsOnAndOff) {
    PanelRig rig;
    rig.sound.play("itemcollect");  // an effect playing
    rig.tap("_soundmc/effectsoundBtn");
    EXPECT_FALSE(rig.host.effctsound);
    EXPECT_EQ(rig.at("_soundmc/effectMc")->currentFrame(), 2);
    EXPECT_EQ(rig.playingSounds(), (std::vector<std::string>{"Level1_soundBg", "itemcollect"}));  // left alone

    rig.tap("_soundmc/bgsoundBtn");  // music off: every sound stops
    EXPECT_FALSE(rig.host.bgsoundon);
    EXPECT_EQ(rig.at("_soundmc/musicMc")->currentFrame(), 2);
    EXPECT_TRUE(rig.playingSounds().empty());

    rig.tap("_soundmc/bgsoundBtn");  // on again: the loop from its start
    // The exact list shows that the effect cut off by the music switch does not come back with the
    // loop.
    EXPECT_EQ(rig.playingSounds(), std::vector<std::string>{"Level1_soundBg"});
    EXPECT_EQ(rig.at("_soundmc/bgsoundBtn")->currentFrame(), 1);
    rig.tap("_soundmc/effectsoundBtn");
    EXPECT_TRUE(rig.host.effctsound);
    EXPECT_EQ(rig.at("_soundmc/effectsoundBtn")->currentFrame(), 1);
}

TEST(SoundPanel, CloseHidesAndPlaysTheFadeOnlyWhereTheLevelSaysSo) {
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        PanelRig rig(level);
        rig.tap("_soundmc/_closeBtn");
        EXPECT_FALSE(rig.at("_soundmc")->visible());
        // Levels 1, 5, 6 and 12 play the fade on closing; the other eight just hide the panel.
        const bool fades = level == 1 || level == 5 || level == 6 || level == 12;
        EXPECT_EQ(rig.host.fades, fades ? 1 : 0);
    }
}

TEST(SoundPanel, ANewPanelOnTheSameClipReplacesTheOld) {
    PanelRig rig;
    rig.newPanel();  // the next game start, the panel clip still on the stage
    rig.at("_soundmc")->setVisible(true);
    rig.tap("_soundmc/bgsoundBtn");
    // If the old panel still listened on the clip, one tap would switch the music off and straight
    // on again, leaving this true.
    EXPECT_FALSE(rig.host.bgsoundon);  // toggled once, not twice
    rig.tap("_soundmc/bgsoundBtn");
    EXPECT_EQ(rig.playingSounds(), std::vector<std::string>{"Level1_soundBg"});
    // the old panel left the knob at the right end; the new one still drags from the art's rest
    rig.tick();
    rig.slide(-120);
    // The same sum as for a first panel: 300 - 120 = 180, and 180 / 300 = 0.6.
    EXPECT_DOUBLE_EQ(rig.host.volumse, 0.6);
}

TEST(SoundPanel, LeavingTheStageUnhooksThePanel) {
    PanelRig rig;
    // Kept because the path no longer finds the clip once it has left the stage, while its
    // listeners still have to be checked.
    rt::ClipPtr graphics = rig.at("_soundmc");
    rig.host.clip->gotoAndStop("start");  // the play screen's clips leave
    ASSERT_FALSE(rig.at("_soundmc"));
    for (rt::EventType t : {rt::EventType::EnterFrame, rt::EventType::Removed})
        EXPECT_FALSE(graphics->hasListeners(t));
    // The release that ends a drag may happen away from the panel, so the stage root is checked
    // for a leftover listener as well.
    EXPECT_FALSE(rig.stage.root()->hasListeners(rt::EventType::MouseUp));
}

TEST(SoundMc5, TheWaterLoopsSoundOnlyOnTheirScenesWithEffectsOn) {
    PanelRig rig(5);
    auto& p = static_cast<kit::SoundMc5&>(rig.panel());
    auto playing = [&](const char* loop) {
        for (const std::string& n : rig.playingSounds())
            if (n == loop) return true;
        return false;
    };
    struct Case {
        const char* scene;
        bool effects, fall, flat;
    };
    // The cases share one panel and run in order, so each also checks that the loop before it has
    // ended: the waterfall from "main1" must be gone on "zoom7", and the flat water on "main2".
    // The last case stays silent because effects are off, although its scene has a waterfall.
    for (Case c : {Case{"main1", true, true, false}, Case{"zoom7", true, false, true}, Case{"main2", true, false, false},
                   Case{"main1", false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.scene << " " << c.effects);
        rig.host.currentlabel = c.scene;
        rig.host.effctsound = c.effects;
        // Both are called in each case, whatever the scene; the panel itself decides which loop
        // may sound. The music has to play on through all of them.
        p.WaterfallSoundinit();
        p.WaterflatSoundinit();
        EXPECT_EQ(playing("Level1_fallwater"), c.fall);
        EXPECT_EQ(playing("Level1_flatwater"), c.flat);
        EXPECT_TRUE(playing("Level5_soundBg"));
    }
}

TEST(SoundMc5, SwitchesAndTheEndOfADragRestartTheWaterOfTheSceneShown) {
    PanelRig rig(5);
    rig.host.currentlabel = "main1";
    // Counts starts in the history of played sounds. A loop that is stopped and started again
    // looks the same in the list of playing sounds, so that list could not show a restart.
    auto fallStarts = [&] {
        int n = 0;
        for (const auto& p : rig.audio->played()) n += p.name == "Level1_fallwater";
        return n;
    };
    rig.tap("_soundmc/bgsoundBtn");  // music off: everything stops, then the scene's water again
    EXPECT_EQ(rig.playingSounds(), std::vector<std::string>{"Level1_fallwater"});
    EXPECT_EQ(fallStarts(), 1);
    rig.tap("_soundmc/effectsoundBtn");  // effects off: the water stops
    EXPECT_TRUE(rig.playingSounds().empty());
    // The music is still off here; the water depends on the effects switch and returns without it.
    rig.tap("_soundmc/effectsoundBtn");
    EXPECT_EQ(fallStarts(), 2);

    // This point is well away from the knob, so no drag begins, and the release must not count as
    // the end of one.
    rig.loop.pointerDown({700, 20});
    rig.loop.pointerUp({700, 20});  // a release with no drag leaves the water alone
    EXPECT_EQ(fallStarts(), 2);
    // The knob goes from 300 to 150, so the third start of the waterfall must carry volume 150 /
    // 300 = 0.5.
    rig.slide(-150);  // the water takes the new volume when the drag ends
    ASSERT_EQ(fallStarts(), 3);
    EXPECT_DOUBLE_EQ(rig.audio->played().back().volume, 0.5);
}

}  // namespace
}  // namespace wm::test
