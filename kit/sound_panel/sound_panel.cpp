// Set-up, music, switches, close and removal of the sound panel.
#include "kit/sound_panel/sound_panel.h"

#include "kit/host/play_host.h"
#include "kit/sound_panel/panel_form.h"
#include "runtime/display/stage.h"
#include "shell/contract/platform_services.h"

namespace wm::kit {

using rt::EventType;

namespace {

// Shared by all panel classes and never reset: a first panel "soundMc3#1" may be followed by
// "soundMc5#2", and two panels of one class still get different keys.
int nextPanel = 0;

}  // namespace

SoundPanel::SoundPanel(const PanelForm& form)
    : form_(form), key_(std::string(form.className) + "#" + std::to_string(++nextPanel)) {}

// The listeners capture this, so died() takes them off before the members go. It leaves the sounds
// playing, which is why the music and the ambience loops are stopped here.
SoundPanel::~SoundPanel() {
    died();
    if (mySoundChanel) mySoundChanel->stop();
    for (const rt::Channel& c : ambience_)
        if (c) c->stop();
}

rt::ClipPtr SoundPanel::knob() const { return volumeslider ? volumeslider->child("mc") : nullptr; }

// For both switches frame 1 is the picture for on and frame 2 the one for off. Either clip may be
// null.
void SoundPanel::switchFrames(const rt::ClipPtr& btn, const rt::ClipPtr& icon, int frame) {
    if (btn) btn->gotoAndStop(frame);
    if (icon) icon->gotoAndStop(frame);
}

// Where the art puts the knob on its track. A panel clip kept from the last game has its knob
// wherever that game left it, and a drag range starting there could never come back down.
double SoundPanel::knobRestX() const {
    const rt::ClipPtr k = knob();
    if (!k) return 0;
    if (volumeslider->package()) {
        if (const rt::SymbolDesc* s = volumeslider->package()->symbol(volumeslider->symbolName()))
            for (const rt::PlacementDesc& p : s->children)
                if (p.name == "mc") return p.x;
    }
    // Reached when the slider has no package, its symbol is not found or no placement is named
    // "mc"; the knob's present x is then all there is to go by.
    return k->x();
}

void SoundPanel::init(rt::ClipPtr graphics, PlayHost& level) {
    died();  // set up twice: the first set-up's listeners go
    thisAccess = std::move(graphics);
    gameMc = &level;
    bgsound = form_.musicLoop;
    if (!thisAccess) {  // a play screen without the panel's art still has its music
        // gameMc and bgsound must be set by now, as Soundinit reads both. wired_ stays false on
        // this path, so a later died() has nothing to undo.
        Soundinit();
        return;
    }

    volumeslider = thisAccess->child("volumeslider");
    effectsoundBtn = thisAccess->child("effectsoundBtn");
    bgsoundBtn = thisAccess->child("bgsoundBtn");
    _closeBtn = thisAccess->child("_closeBtn");
    effectMc = thisAccess->child("effectMc");
    musicMc = thisAccess->child("musicMc");
    std::string missing;
    for (auto [name, c] : {std::pair{"volumeslider", volumeslider}, {"effectsoundBtn", effectsoundBtn},
                           {"bgsoundBtn", bgsoundBtn}, {"_closeBtn", _closeBtn}, {"effectMc", effectMc},
                           {"musicMc", musicMc}})
        if (!c) missing += std::string(missing.empty() ? "" : ", ") + name;
    // Named only when the slider itself exists, so that a missing slider is not reported twice.
    if (volumeslider && !knob()) missing += std::string(missing.empty() ? "" : ", ") + "volumeslider/mc";
    // Only a warning: each use below tests its clip first, so the parts that are there still work.
    if (!missing.empty()) level.warn(std::string(form_.className) + ": _soundmc lacks " + missing);

    switchFrames(effectsoundBtn, effectMc, 1);
    switchFrames(bgsoundBtn, musicMc, 1);
    const rt::ClipPtr k = knob();
    // The zero height keeps the drag on the knob's own line; the width lets it run 300 pixels from
    // its rest.
    if (k) bounds = {knobRestX(), k->y(), kTrack, 0};

    if (effectsoundBtn) {
        effectsoundBtn->setButtonMode(true);
        effectsoundBtn->addEventListener(EventType::Click, key_, [this](rt::Event&) { effectcontrol(); });
    }
    if (bgsoundBtn) {
        bgsoundBtn->setButtonMode(true);
        bgsoundBtn->addEventListener(EventType::Click, key_, [this](rt::Event&) { bgcontrol(); });
    }
    if (form_.cursor == PanelCursor::Knob && k) k->setButtonMode(true);
    if (form_.cursor == PanelCursor::Track && volumeslider) volumeslider->setButtonMode(true);

    thisAccess->addEventListener(EventType::Removed, key_, [this](rt::Event&) { died(); });
    thisAccess->addEventListener(EventType::EnterFrame, key_, [this](rt::Event&) { checkSlider(); });
    if (k) k->addEventListener(EventType::MouseDown, key_, [this](rt::Event&) { dragSlider(); });
    stage_ = &level.platformServices().stage;
    const rt::ClipPtr& root = stage_->root();
    // Listens on the root because the pointer may be let go anywhere, not just over the knob.
    root->addEventListener(EventType::MouseUp, key_, [this](rt::Event&) { dropSlider(); });
    stageRoot_ = root;
    wired_ = true;

    // Volume 0.5 puts the knob 150 pixels right of its rest; checkSlider turns those 150 pixels
    // back into 0.5.
    if (k) k->setX(bounds.x + level.volume() * kTrack);
    if (_closeBtn) {
        _closeBtn->setButtonMode(true);
        _closeBtn->addEventListener(EventType::Click, key_, [this](rt::Event&) { closefun(); });
    }
    Soundinit();
    thisAccess->setVisible(false);
}

void SoundPanel::Soundinit() {
    if (!gameMc) return;
    rt::SoundSystem& sound = gameMc->platformServices().sound;
    // Runs again at every music toggle, so the old loop must stop first or two would sound
    // together.
    if (mySoundChanel) mySoundChanel->stop();
    if (gameMc->musicOn()) {
        mySoundChanel = sound.play(bgsound, gameMc->volume(), rt::kLoopForever);
        switchFrames(bgsoundBtn, musicMc, 1);
    } else {
        sound.stopAll();
        switchFrames(bgsoundBtn, musicMc, 2);
    }
}

void SoundPanel::bgcontrol() {
    if (!gameMc) return;
    gameMc->musicOn() = !gameMc->musicOn();
    // The switch is flipped first, because Soundinit reads it. With music going off Soundinit
    // calls stopAll, so the ambience is started again only after it.
    Soundinit();
    restartAmbience();
}

void SoundPanel::effectcontrol() {
    if (!gameMc) return;
    gameMc->effectsOn() = !gameMc->effectsOn();
    effectfun();
    // ambienceInit tests the effects switch, so this has to follow the flip above.
    restartAmbience();
}

void SoundPanel::effectfun() {
    if (!gameMc) return;
    switchFrames(effectsoundBtn, effectMc, gameMc->effectsOn() ? 1 : 2);
}

void SoundPanel::closefun() {
    if (thisAccess) thisAccess->setVisible(false);
    if (form_.closePlaysFade && gameMc) gameMc->playFade();
}

void SoundPanel::died() {
    // Called by init, by the clip's removal and by the destructor. Clearing the flag first makes a
    // second or nested call return at once.
    if (!wired_) return;
    wired_ = false;
    const rt::ClipPtr k = knob();
    // Another clip's drag is left alone; only this panel's knob is let go.
    if (stage_ && k && stage_->dragging() == k) stage_->stopDrag();
    if (effectsoundBtn) effectsoundBtn->removeEventListener(EventType::Click, key_);
    if (bgsoundBtn) bgsoundBtn->removeEventListener(EventType::Click, key_);
    if (thisAccess) {
        thisAccess->removeEventListener(EventType::Removed, key_);
        thisAccess->removeEventListener(EventType::EnterFrame, key_);
    }
    if (k) k->removeEventListener(EventType::MouseDown, key_);
    // Held weakly, so the root may be gone by now; then there is no listener left to remove.
    if (rt::ClipPtr root = stageRoot_.lock()) root->removeEventListener(EventType::MouseUp, key_);
    if (_closeBtn) _closeBtn->removeEventListener(EventType::Click, key_);
}

}  // namespace wm::kit
