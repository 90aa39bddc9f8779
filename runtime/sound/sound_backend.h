// What the sound system asks of an audio device. The system keeps the channels and decides when
// they end; a backend only makes the noise (or, silent, writes down what it would have made).
#pragma once

#include <cstdint>

#include "runtime/package/symbol.h"

namespace wm::rt {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;

    // Starts voice (an id the system never reuses) playing desc `plays` times over, or endlessly
    // when forever is set, at volume 0..1. False when the device cannot play it.
    virtual bool start(int voice, const SoundDesc& desc, double volume, int plays, bool forever,
                       int64_t nowMs) = 0;
    virtual void setVolume(int voice, double volume) = 0;
    virtual void stop(int voice, int64_t nowMs) = 0;
    virtual void stopAll(int64_t nowMs) = 0;
    // The voice ended on its own; the backend may forget it (it is never stopped afterwards).
    virtual void release(int voice) {}
};

}  // namespace wm::rt
