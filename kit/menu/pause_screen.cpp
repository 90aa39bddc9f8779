#include "kit/menu/pause_screen.h"

#include "kit/family/level_form.h"
#include "kit/host/play_host.h"
#include "kit/sound_panel/sound_panel.h"
#include "runtime/sound/sound_system.h"
#include "shell/contract/level.h"
#include "shell/contract/platform_services.h"

namespace wm::kit {

using rt::EventType;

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
}

void PauseScreen::pauseMc_boycallfun3() {
    if (rt::ClipPtr pauseMc = host_.child("pauseMc")) pauseMc->gotoAndStop(1);
}

void PauseScreen::soundreset() {
    host_.levelClipState().pausevar = false;
    if (SoundPanel* panel = host_.soundPanel()) {
        panel->Soundinit();
        panel->restartAmbience();  // level 5's water, where the panel has any
    }
}

}  // namespace wm::kit
