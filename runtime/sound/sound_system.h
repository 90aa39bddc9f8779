// Sound classes looked up by name in the loaded packages, played on channels: once, a number of
// times, or for ever; per-channel volume; stop one; stop all.
//
// Name clashes: the package added last wins, so a level's own sounds shadow any older package's.
// A name found nowhere is logged once and yields a channel that is not valid and never plays.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/clock.h"
#include "runtime/package/symbol.h"
#include "runtime/sound/sound_backend.h"

namespace wm::rt {

using LogFn = std::function<void(const std::string& message)>;

// The loop count that means "until stopped" (the largest 32-bit signed integer).
inline constexpr int kLoopForever = 2147483647;

class SoundChannel;
using Channel = std::shared_ptr<SoundChannel>;

class SoundSystem {
public:
    // The clock gives each channel its start time; update() ends channels by it. log receives the
    // one line per unknown sound name (stderr when empty).
    SoundSystem(std::shared_ptr<SoundBackend> backend, const Clock& clock, LogFn log = {});
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    void addPackage(PackagePtr package);     // adding one already present moves it to the top
    void removePackage(const PackagePtr& package);  // its playing channels play on
    const SoundDesc* find(const std::string& name) const;  // null when no package has it

    // loops 0 or 1: once; n: n times; kLoopForever: until stopped. volume is clamped to 0..1.
    // Never null: an unknown name gives a channel with valid() false.
    Channel play(const std::string& name, double volume = 1, int loops = 0);
    void stopAll();

    // Ends the channels whose time is up. The main loop calls it each tick.
    void update();

    // For checks in tests and headless runs: the names of the channels playing now, oldest first.
    std::vector<std::string> playingNames() const;
    int playingCount() const;
    SoundBackend& backend() { return *backend_; }

    struct Core;  // shared with the channels, which may outlive the system

private:
    std::shared_ptr<Core> core_;
    std::shared_ptr<SoundBackend> backend_;
};

// A handle on one playing (or finished) sound. Outliving the system, or its own end, is harmless:
// stop and setVolume then do nothing.
class SoundChannel {
public:
    const std::string& soundName() const { return name_; }
    bool valid() const { return valid_; }   // the sound was found and started
    int voice() const { return voice_; }    // the id the backend knows it by
    bool playing() const;
    int loops() const { return loops_; }
    double volume() const { return volume_; }
    void setVolume(double volume);          // clamped to 0..1
    void stop();

    SoundChannel(std::weak_ptr<SoundSystem::Core> core, int voice, std::string name, bool valid,
                 int loops, double volume);

private:
    friend struct SoundSystem::Core;
    std::weak_ptr<SoundSystem::Core> core_;
    int voice_;
    std::string name_;
    bool valid_;
    int loops_;
    double volume_;
    bool ended_ = false;
};

}  // namespace wm::rt
