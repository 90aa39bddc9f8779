// Ambience loops tied to a scene: they sound while effects are on and the level stands there.
#include "kit/host/play_host.h"
#include "kit/sound_panel/panel_form.h"
#include "kit/sound_panel/sound_panel.h"
#include "shell/contract/platform_services.h"

namespace wm::kit {

void SoundPanel::ambienceInit(int i) {
    const AmbienceLoop& a = form_.ambience[i];
    if (!gameMc || !a.loop) return;
    rt::Channel& channel = ambience_[i];
    if (channel) channel->stop();
    if (gameMc->effectsOn() && gameMc->resumePoint() == a.scene)
        channel = gameMc->platformServices().sound.play(a.loop, gameMc->volume(), rt::kLoopForever);
}

void SoundPanel::restartAmbience() {
    for (int i = 0; i < static_cast<int>(ambience_.size()); ++i) ambienceInit(i);
}

}  // namespace wm::kit
