// The sound panel classes soundMc1 to soundMc12 as data: one row per level, read by the one panel
// engine (sound_panel.h).
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

namespace wm::kit {

class SoundPanel;

// Which part of the volume slider shows the hand cursor.
enum class PanelCursor { None, Knob, Track };

// A loop that sounds only while effects are on and the level's resume point is its scene.
struct AmbienceLoop {
    const char* loop;   // sound class
    const char* scene;  // label
};

struct PanelForm {
    int level;
    const char* className;  // "soundMc" + level
    const char* musicLoop;  // sound class of the level package
    PanelCursor cursor;
    bool closePlaysFade;    // close also plays the level's fade overlay
    std::array<AmbienceLoop, 2> ambience;  // unused entries {nullptr, nullptr}
    std::unique_ptr<SoundPanel> (*make)(const PanelForm& form);
};

std::span<const PanelForm> allPanelForms();
const PanelForm* panelForm(const std::string& className);  // null when no class has that name

// A new, not yet set up panel of the named class ("soundMc1" ... "soundMc12"); null when unknown.
std::unique_ptr<SoundPanel> createSoundPanel(const std::string& className);

}  // namespace wm::kit
