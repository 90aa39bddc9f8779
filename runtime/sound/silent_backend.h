// A backend that makes no sound: for tests, headless runs and machines without an audio device.
// Only a test asks it to write down every start and stop; a run that plays for hours keeps no
// record that grows with each sound.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/sound/sound_backend.h"

namespace wm::rt {

class SilentBackend final : public SoundBackend {
public:
    struct Played {
        int voice;
        std::string name;
        double volume;  // at the start
        int plays;      // times through; 0 with forever
        bool forever;
        int64_t startMs;
    };
    struct Stopped {
        int voice;
        std::string name;
        int64_t atMs;
        bool byStopAll;
    };

    enum class Record { Nothing, Everything };
    explicit SilentBackend(Record record = Record::Nothing) : record_(record) {}

    bool start(int voice, const SoundDesc& desc, double volume, int plays, bool forever,
               int64_t nowMs) override;
    void setVolume(int voice, double volume) override;
    void stop(int voice, int64_t nowMs) override;
    void stopAll(int64_t nowMs) override;
    void release(int voice) override;

    // Empty unless made with Record::Everything.
    const std::vector<Played>& played() const { return played_; }
    const std::vector<Stopped>& stopped() const { return stopped_; }
    int stopAllCount() const { return stopAllCount_; }
    // The volume a voice that still sounds has now; -1 when it does not sound.
    double volumeOf(int voice) const;
    void clear();

private:
    Record record_;
    std::vector<Played> played_;
    std::vector<Stopped> stopped_;
    std::map<int, std::pair<std::string, double>> sounding_;  // voice -> name, volume
    int stopAllCount_ = 0;
};

}  // namespace wm::rt
