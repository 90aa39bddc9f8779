// A package of a few stand-in sounds and a sound system on a virtual clock with a silent backend.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/clock.h"
#include "runtime/sound/silent_backend.h"
#include "runtime/sound/sound_system.h"

namespace wm::rt::testing {

inline PackagePtr soundPackage(const std::string& file, std::vector<SoundDesc> sounds) {
    auto p = std::make_shared<Package>();
    p->file = file;
    // The map key comes from the sound's own name, so a name listed twice keeps its last
    // description.
    for (auto& s : sounds) p->sounds[s.name] = s;
    return p;
}

// The sound member is declared last because it uses clock, silent and log, so it is built after
// them and destroyed before them. Its logger captures this, so a rig must not be copied or moved.
struct SoundRig {
    VirtualClock clock;
    std::shared_ptr<SilentBackend> silent = std::make_shared<SilentBackend>(SilentBackend::Record::Everything);
    std::vector<std::string> log;
    SoundSystem sound{silent, clock, [this](const std::string& l) { log.push_back(l); }};

    SoundRig() {
        sound.addPackage(soundPackage("level.json", {{"beep", "sine", 440, 200, 0.5},
                                                     {"music", "triangle", 220, 1000, 0.4},
                                                     {"door", "noise", 0, 300, 0.6}}));
    }
    void step(int64_t ms) {
        clock.advance(ms);
        // Sounds that ended within the step are tidied up here.
        sound.update();
    }
};

}  // namespace wm::rt::testing
