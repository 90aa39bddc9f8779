// The SDL_mixer backend: each stand-in sound is synthesised once from its description (sine,
// square, triangle or noise with a short fade at both ends) and played on a mixer channel.
#pragma once

#include <memory>
#include <string>

#include "runtime/sound/sound_backend.h"
#include "runtime/sound/sound_system.h"

namespace wm::rt {

// Opens the audio device through SDL_mixer; on failure returns the silent backend and says so in
// one line, once per run (log, or stderr when empty).
std::shared_ptr<SoundBackend> makeBestBackend(LogFn log = {});

// The SDL backend alone, or null with why set when the device cannot be opened.
std::shared_ptr<SoundBackend> makeSdlBackend(std::string* why = nullptr);

}  // namespace wm::rt
