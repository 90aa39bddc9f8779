// Level 5's panel: the house by the waterfall keeps a waterfall loop on "main1" and a still-water
// loop on "zoom7", besides its music.
#pragma once

#include "kit/sound_panel/sound_panel.h"

namespace wm::kit {

class SoundMc5 : public SoundPanel {
public:
    using SoundPanel::SoundPanel;

    void WaterfallSoundinit() { ambienceInit(0); }
    void WaterflatSoundinit() { ambienceInit(1); }
};

}  // namespace wm::kit
