/*
 * Keeps the books of a sound device without playing: sounding_ holds a voice's name and volume
 * from start until stop, stopAll or release, and recording adds lists of starts and stops.
 */
#include "runtime/sound/silent_backend.h"

namespace wm::rt {

bool SilentBackend::start(int voice, const SoundDesc& desc, double volume, int plays, bool forever,
                          int64_t nowMs) {
    if (record_ == Record::Everything) played_.push_back({voice, desc.name, volume, plays, forever, nowMs});
    sounding_[voice] = {desc.name, volume};
    return true;
}

void SilentBackend::setVolume(int voice, double volume) {
    auto it = sounding_.find(voice);
    if (it != sounding_.end()) it->second.second = volume;
}

void SilentBackend::stop(int voice, int64_t nowMs) {
    auto it = sounding_.find(voice);
    if (it == sounding_.end()) return;
    if (record_ == Record::Everything) stopped_.push_back({voice, it->second.first, nowMs, false});
    sounding_.erase(it);
}

void SilentBackend::stopAll(int64_t nowMs) {
    ++stopAllCount_;
    if (record_ == Record::Everything)
        for (auto& [voice, s] : sounding_) stopped_.push_back({voice, s.first, nowMs, true});
    sounding_.clear();
}

// Adds nothing to stopped_, so a recording tells sounds that ran out from sounds that were cut
// off.
void SilentBackend::release(int voice) { sounding_.erase(voice); }

double SilentBackend::volumeOf(int voice) const {
    auto it = sounding_.find(voice);
    return it == sounding_.end() ? -1 : it->second.second;
}

// Leaves sounding_ alone, so a voice started earlier still answers volumeOf.
void SilentBackend::clear() {
    played_.clear();
    stopped_.clear();
    stopAllCount_ = 0;
}

}  // namespace wm::rt
