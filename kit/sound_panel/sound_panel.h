// The sound panel: music and effects switches, a 300-pixel volume slider and a close button on
// the play screen's _soundmc. A level makes a new one at every game start; the switches and the
// volume live in the level, so the panel keeps nothing between games. Its row of panel_form.h
// says which level's panel it is.
#pragma once

#include <array>
#include <string>

#include "runtime/display/clip.h"
#include "runtime/sound/sound_system.h"
#include "shell/contract/level.h"

namespace wm::rt {
class Stage;
}

namespace wm::kit {

class PlayHost;
struct PanelForm;

class SoundPanel : public shell::LevelSoundPanel {
public:
    static constexpr double kTrack = 300;  // the slider's length in pixels

    explicit SoundPanel(const PanelForm& form);
    ~SoundPanel() override;  // a replaced panel lets go of its clip and its loops
    SoundPanel(const SoundPanel&) = delete;
    SoundPanel& operator=(const SoundPanel&) = delete;

    void init(rt::ClipPtr graphics, PlayHost& level);
    void Soundinit() override;  // music on or off by the level's music switch
    void bgcontrol();
    void effectcontrol();
    void effectfun();
    void checkSlider();  // every frame
    void dragSlider();
    void dropSlider();
    void closefun();
    void died();
    // Every ambience loop on or off by the effects switch and the resume point (level 5's resume).
    void restartAmbience();

    const PanelForm& form() const { return form_; }
    const rt::Channel& ambienceChannel(int i) const { return ambience_[i]; }

    rt::ClipPtr thisAccess;
    PlayHost* gameMc = nullptr;
    rt::ClipPtr volumeslider, bgsoundBtn, musicMc, effectsoundBtn, effectMc, _closeBtn;
    std::string bgsound;
    rt::Channel mySoundChanel;
    int num1 = 0;
    rt::Rect bounds;

protected:
    void ambienceInit(int i);  // one loop of the row's ambience

private:
    rt::ClipPtr knob() const;
    double knobRestX() const;
    void switchFrames(const rt::ClipPtr& btn, const rt::ClipPtr& icon, int frame);

    const PanelForm& form_;
    std::string key_;  // this panel's listener key: a new panel never touches an old one's
    rt::Stage* stage_ = nullptr;  // kept for died(), which may run as the level goes away
    rt::WeakClip stageRoot_;
    std::array<rt::Channel, 2> ambience_;
    bool wired_ = false;
};

}  // namespace wm::kit
