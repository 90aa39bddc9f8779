// The volume slider: the knob is dragged along its 300-pixel track and read every frame.
#include <algorithm>
#include <cmath>

#include "kit/host/play_host.h"
#include "kit/sound_panel/sound_panel.h"
#include "runtime/display/stage.h"
#include "shell/contract/platform_services.h"

namespace wm::kit {

void SoundPanel::checkSlider() {
    const rt::ClipPtr k = knob();
    if (!k || !gameMc) return;
    // art whose knob does not rest at the track's origin could put it past either end
    const double offset = std::clamp(std::floor(k->x() - bounds.x + 0.5), 0.0, kTrack);
    if (static_cast<int>(offset) == num1) return;
    num1 = static_cast<int>(offset);
    gameMc->volume() = offset / kTrack;
    if (mySoundChanel) mySoundChanel->setVolume(gameMc->volume());
}

void SoundPanel::dragSlider() {
    const rt::ClipPtr k = knob();
    if (!k || !gameMc) return;
    gameMc->platformServices().stage.startDrag(k, bounds);
}

// Any release on the stage ends the knob's drag; a release that ends another drag is not ours.
void SoundPanel::dropSlider() {
    const rt::ClipPtr k = knob();
    if (!k || !gameMc) return;
    rt::Stage& stage = gameMc->platformServices().stage;
    if (stage.dragging() != k) return;
    stage.stopDrag();
    checkSlider();  // the last move may have come after this frame's check
    restartAmbience();
}

}  // namespace wm::kit
