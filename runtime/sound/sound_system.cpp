/*
 * Finds a sound by name, starts it on the backend and tracks by the clock when it ends. The
 * backend is never asked whether a sound is over: play works out an end time, and update drops the
 * entries that have passed it. The system and its channel handles meet in a shared Core, where a
 * handle's stop or volume change looks up its voice. Both sides refer to each other weakly, so
 * neither keeps the other alive.
 */
#include "runtime/sound/sound_system.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>

namespace wm::rt {

namespace {

double clampVolume(double v) {
    if (!(v > 0)) return 0;  // NaN too
    return v > 1 ? 1 : v;
}

}  // namespace

// The system owns this and channels hold it weakly. Once the system is gone their lock() yields
// null, and stop or setVolume reaches no backend.
struct SoundSystem::Core {
    struct Active {
        int voice;
        std::string name;
        bool forever;
        int64_t endMs;
        // Weak, so a caller may drop the handle at once: the sound plays on and its entry stays
        // until its time is up.
        std::weak_ptr<SoundChannel> channel;
    };

    std::shared_ptr<SoundBackend> backend;
    const Clock& clock;
    LogFn log;
    std::vector<PackagePtr> packages;  // oldest first
    std::vector<Active> active;        // oldest first
    std::set<std::string> reported;    // names already logged
    int nextVoice = 1;

    Core(std::shared_ptr<SoundBackend> b, const Clock& c, LogFn l)
        : backend(std::move(b)), clock(c), log(std::move(l)) {}

    void say(const std::string& line) {
        if (log) log(line);
        else std::cerr << line << '\n';
    }
    // One set serves both the unknown names and the sounds the device refused, so a name is logged
    // at most once, whichever failure came first.
    void reportOnce(const std::string& name, const std::string& line) {
        if (reported.insert(name).second) say(line);
    }

    // The end is exclusive. A 250 ms sound played 3 times from 1000 has endMs 1750: it sounds at
    // 1749 and is over at 1750.
    bool sounding(const Active& a, int64_t now) const { return a.forever || now < a.endMs; }

    Active* find(int voice) {
        for (auto& a : active)
            if (a.voice == voice) return &a;
        return nullptr;
    }

    static void markEnded(Active& a) {
        if (auto ch = a.channel.lock()) ch->ended_ = true;
    }

    bool isPlaying(int voice) {
        Active* a = find(voice);
        return a && sounding(*a, clock.nowMs());
    }

    void stopVoice(int voice) {
        auto it = std::find_if(active.begin(), active.end(), [&](const Active& a) { return a.voice == voice; });
        if (it == active.end()) return;
        int64_t now = clock.nowMs();
        // An entry whose time is up stays in active until the next update(). Such a voice has
        // ended on its own, so the backend gets release, not stop.
        if (sounding(*it, now)) backend->stop(voice, now);
        else backend->release(voice);
        markEnded(*it);
        active.erase(it);
    }

    void setVolume(int voice, double v) {
        Active* a = find(voice);
        if (a && sounding(*a, clock.nowMs())) backend->setVolume(voice, v);
    }
};

SoundSystem::SoundSystem(std::shared_ptr<SoundBackend> backend, const Clock& clock, LogFn log)
    : core_(std::make_shared<Core>(backend, clock, std::move(log))), backend_(std::move(backend)) {}

SoundSystem::~SoundSystem() {
    // The channels outlive us harmlessly; what still sounds is silenced with us.
    int64_t now = core_->clock.nowMs();
    for (auto& a : core_->active) {
        if (core_->sounding(a, now)) backend_->stop(a.voice, now);
        else backend_->release(a.voice);
        Core::markEnded(a);
    }
}

void SoundSystem::addPackage(PackagePtr package) {
    if (!package) return;
    removePackage(package);
    core_->packages.push_back(std::move(package));
}

void SoundSystem::removePackage(const PackagePtr& package) {
    auto& p = core_->packages;
    p.erase(std::remove(p.begin(), p.end(), package), p.end());
}

const SoundDesc* SoundSystem::find(const std::string& name) const {
    for (auto it = core_->packages.rbegin(); it != core_->packages.rend(); ++it)
        if (const SoundDesc* d = (*it)->sound(name)) return d;
    return nullptr;
}

Channel SoundSystem::play(const std::string& name, double volume, int loops) {
    volume = clampVolume(volume);
    // The number is used up even when the start fails, so no two handles share a voice.
    int voice = core_->nextVoice++;
    const SoundDesc* desc = find(name);
    if (!desc) {
        core_->reportOnce(name, "sound: no sound class \"" + name + "\" in any loaded package; nothing plays");
        return std::make_shared<SoundChannel>(core_, voice, name, false, loops, volume);
    }
    bool forever = loops == kLoopForever;
    int plays = loops > 1 ? loops : 1;
    int64_t now = core_->clock.nowMs();
    if (!backend_->start(voice, *desc, volume, forever ? 0 : plays, forever, now)) {
        core_->reportOnce(name, "sound: \"" + name + "\" could not be started on the audio device");
        return std::make_shared<SoundChannel>(core_, voice, name, false, loops, volume);
    }
    auto channel = std::make_shared<SoundChannel>(core_, voice, name, true, loops, volume);
    // The product is 64-bit: 60000 ms played 100000 times is 6000000000, too large for an int. A
    // negative duration counts as 0, so that sound is over at once. For endless sounds the result
    // is never looked at.
    int64_t length = std::max(0, desc->durationMs) * int64_t{plays};
    core_->active.push_back({voice, name, forever, now + length, channel});
    return channel;
}

void SoundSystem::stopAll() {
    backend_->stopAll(core_->clock.nowMs());
    for (auto& a : core_->active) Core::markEnded(a);
    core_->active.clear();
}

void SoundSystem::update() {
    int64_t now = core_->clock.nowMs();
    auto& act = core_->active;
    for (auto it = act.begin(); it != act.end();) {
        if (core_->sounding(*it, now)) {
            ++it;
            continue;
        }
        // The sound ran out by itself, so the backend only forgets it; a stop would be recorded as
        // a cut.
        backend_->release(it->voice);
        Core::markEnded(*it);
        it = act.erase(it);
    }
}

std::vector<std::string> SoundSystem::playingNames() const {
    std::vector<std::string> names;
    int64_t now = core_->clock.nowMs();
    for (auto& a : core_->active)
        if (core_->sounding(a, now)) names.push_back(a.name);
    return names;
}

int SoundSystem::playingCount() const { return static_cast<int>(playingNames().size()); }

// A handle that is not valid starts out ended, so playing, setVolume and stop return before they
// look for the core.
SoundChannel::SoundChannel(std::weak_ptr<SoundSystem::Core> core, int voice, std::string name, bool valid,
                           int loops, double volume)
    : core_(std::move(core)), voice_(voice), name_(std::move(name)), valid_(valid), loops_(loops),
      volume_(volume), ended_(!valid) {}

bool SoundChannel::playing() const {
    if (ended_) return false;
    auto core = core_.lock();
    // The clock is asked as well as ended_, so the answer turns false at the end time even if
    // update() has not run yet.
    return core && core->isPlaying(voice_);
}

void SoundChannel::setVolume(double volume) {
    // Kept even after the end, so volume() reports the last value asked for.
    volume_ = clampVolume(volume);
    if (ended_) return;
    if (auto core = core_.lock()) core->setVolume(voice_, volume_);
}

void SoundChannel::stop() {
    if (ended_) return;
    ended_ = true;
    if (auto core = core_.lock()) core->stopVoice(voice_);
}

}  // namespace wm::rt
