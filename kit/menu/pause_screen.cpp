#include "kit/menu/pause_screen.h"

#include <algorithm>
#include <cmath>

#include "kit/family/level_form.h"
#include "kit/host/play_host.h"
#include "kit/sound_panel/sound_panel.h"
#include "runtime/display/stage.h"
#include "runtime/sound/sound_system.h"
#include "shell/contract/level.h"
#include "shell/contract/platform_services.h"

namespace wm::kit {

using rt::EventType;

namespace {

// While the pause screen shows (any frame but 1), a see-through child at its bottom covers the
// whole stage, so nothing of the level beneath takes a tap; the screen's own button lies above it.
void shieldWhileShown(PlayHost& host, const rt::ClipPtr& pauseMc) {
    if (!pauseMc) return;
    rt::ClipPtr shield = pauseMc->child("pauseShield");
    if (pauseMc->currentFrame() == 1) {
        if (shield) shield->setVisible(false);
        return;
    }
    if (!shield) {
        shield = rt::Clip::create("pauseShield");
        shield->setAlpha(0);
        pauseMc->addChildAt(shield, 0);
    }
    // the screen's own children, placed again by its timeline, may have come in below it
    pauseMc->setChildIndex(shield, 0);
    const rt::Stage& stage = host.platformServices().stage;
    const rt::Point a = pauseMc->globalToLocal({0, 0});
    const rt::Point b = pauseMc->globalToLocal({stage.width(), stage.height()});
    shield->setX(std::min(a.x, b.x));
    shield->setY(std::min(a.y, b.y));
    shield->setShape(rt::RectDesc{0, 0, std::abs(b.x - a.x), std::abs(b.y - a.y)});
    shield->setVisible(true);
}

}  // namespace

void PauseScreen::pauseGame() {
    const bool soundsLast = levelForm(host_.levelNumber()).pauseStopsSoundsAfter;
    if (closeMenu_) closeMenu_();
    if (!soundsLast) host_.platformServices().sound.stopAll();
    host_.levelClipState().pausevar = true;
    rt::ClipPtr pauseMc = host_.child("pauseMc");
    if (pauseMc) {
        pauseMc->gotoAndStop(2);
        if (rt::ClipPtr boy = pauseMc->child("boy"))
            boy->addFrameScript(boy->totalFrames(), [this] { pauseMc_boycallfun2(); });
    } else {
        host_.warn("the play screen has no pauseMc");
    }
    if (soundsLast) host_.platformServices().sound.stopAll();
    shieldWhileShown(host_, pauseMc);
    if (rt::ClipPtr mc = pauseMc ? pauseMc->child("MC") : nullptr) {
        mc->setButtonMode(true);
        mc->addEventListener(EventType::Click, "resetpause", [this](rt::Event&) { resetpause(); });
    }
}

// The pause animation plays once.
void PauseScreen::pauseMc_boycallfun2() {
    rt::ClipPtr pauseMc = host_.child("pauseMc");
    if (rt::ClipPtr boy = pauseMc ? pauseMc->child("boy") : nullptr) boy->stop();
}

void PauseScreen::resetpause() {
    soundreset();
    rt::ClipPtr pauseMc = host_.child("pauseMc");
    if (!pauseMc) return;
    if (rt::ClipPtr mc = pauseMc->child("MC")) mc->removeEventListener(EventType::Click, "resetpause");
    pauseMc->gotoAndStop(3);
    rt::ClipPtr boy2 = pauseMc->child("boy2");
    if (boy2 && boy2->totalFrames() > 1)
        boy2->addFrameScript(boy2->totalFrames(), [this] { pauseMc_boycallfun3(); });
    else
        pauseMc->gotoAndStop(1);  // no resume animation to wait for: the screen must not stay up
    shieldWhileShown(host_, pauseMc);
}

void PauseScreen::pauseMc_boycallfun3() {
    if (rt::ClipPtr pauseMc = host_.child("pauseMc")) {
        pauseMc->gotoAndStop(1);
        shieldWhileShown(host_, pauseMc);
    }
}

void PauseScreen::soundreset() {
    host_.levelClipState().pausevar = false;
    if (SoundPanel* panel = host_.soundPanel()) {
        panel->Soundinit();
        panel->restartAmbience();  // level 5's water, where the panel has any
    }
}

}  // namespace wm::kit
