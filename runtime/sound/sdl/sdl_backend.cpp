/*
 * Plays described sounds on a fixed set of mixer channels. A start finds or makes the samples in
 * the device's own format, picks a channel that is not playing and links voice and channel in two
 * maps. Later volume, stop and release calls go through those maps, so a voice that has lost its
 * channel is left alone. The factory opens the device before it builds the backend, and the
 * destructor closes it.
 */
#include "runtime/sound/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

#ifdef __unix__
#include <fcntl.h>
#include <unistd.h>
#endif

#include "runtime/sound/silent_backend.h"
#include "runtime/sound/synth.h"

namespace wm::rt {

namespace {

constexpr int kMixChannels = 32;

class SdlBackend final : public SoundBackend {
public:
    SdlBackend(int rate, Uint16 format, int channels) : rate_(rate), format_(format), channels_(channels) {
        Mix_AllocateChannels(kMixChannels);
    }

    // The order matters: channels are halted before their chunks are freed, and chunks are freed
    // while the mixer is still open. The last call pairs with the SDL_InitSubSystem in
    // makeSdlBackend.
    ~SdlBackend() override {
        Mix_HaltChannel(-1);
        for (auto& [key, s] : chunks_) Mix_FreeChunk(s.chunk);  // the samples are ours, freed below
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool start(int voice, const SoundDesc& desc, double volume, int plays, bool forever,
               int64_t) override {
        Mix_Chunk* chunk = chunkFor(desc);
        if (!chunk) return false;
        int ch = freeChannel();
        // All 32 channels are busy: the new sound is refused, and none that is playing gets cut
        // off.
        if (ch < 0) return false;
        // Volume first, so the sound never starts at the channel's last loudness.
        Mix_Volume(ch, mixVolume(volume));
        // SDL_mixer counts repeats after the first pass, so 3 plays become 2 loops and 1 play
        // becomes 0; -1 repeats endlessly.
        if (Mix_PlayChannel(ch, chunk, forever ? -1 : plays - 1) < 0) return false;
        // The channel's former voice may have run out in the mixer before its release came.
        // Dropping its entry keeps a late stop for that voice from halting the new sound.
        if (auto old = chToVoice_.find(ch); old != chToVoice_.end()) voiceToCh_.erase(old->second);
        chToVoice_[ch] = voice;
        voiceToCh_[voice] = ch;
        return true;
    }

    void setVolume(int voice, double volume) override {
        int ch = channelOf(voice);
        if (ch >= 0) Mix_Volume(ch, mixVolume(volume));
    }

    void stop(int voice, int64_t) override {
        int ch = channelOf(voice);
        if (ch >= 0) Mix_HaltChannel(ch);
        forget(voice);
    }

    void stopAll(int64_t) override {
        Mix_HaltChannel(-1);
        voiceToCh_.clear();
        chToVoice_.clear();
    }

    // The channel is not halted here, so a tail the mixer has yet to play is still heard.
    void release(int voice) override { forget(voice); }

private:
    struct Synth {
        std::vector<Uint8> samples;  // in the device's format
        Mix_Chunk* chunk = nullptr;
    };

    static int mixVolume(double v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }

    // Built from the fields that shape the samples, as in sine|440|200|0.5, so sounds with equal
    // descriptions share one chunk whatever their names.
    static std::string keyOf(const SoundDesc& d) {
        std::ostringstream k;
        k << d.wave << '|' << d.frequency << '|' << d.durationMs << '|' << d.gain;
        return k.str();
    }

    Mix_Chunk* chunkFor(const SoundDesc& desc) {
        std::string key = keyOf(desc);
        if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.chunk;
        std::vector<int16_t> mono = synthesise(desc, rate_);
        if (mono.empty()) return nullptr;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, rate_, format_, channels_, rate_) < 0) return nullptr;
        Synth s;
        size_t bytes = mono.size() * sizeof(int16_t);
        // Conversion happens in place, so the buffer needs room for its largest stage. For 16-bit
        // stereo output, 8820 mono samples take 17640 bytes and grow to 35280.
        s.samples.resize(bytes * std::max(1, cvt.len_mult));
        std::memcpy(s.samples.data(), mono.data(), bytes);
        if (cvt.needed) {
            cvt.buf = s.samples.data();
            cvt.len = static_cast<int>(bytes);
            if (SDL_ConvertAudio(&cvt) < 0) return nullptr;
            s.samples.resize(static_cast<size_t>(cvt.len_cvt));
        }
        // The chunk points into samples without copying them, so the buffer must have its final
        // size here and must not change later.
        s.chunk = Mix_QuickLoad_RAW(s.samples.data(), static_cast<Uint32>(s.samples.size()));
        if (!s.chunk) return nullptr;
        return chunks_.emplace(key, std::move(s)).first->second.chunk;
    }

    // Asks the mixer, not the maps, so a channel can be reused as soon as its sound ends, even
    // before release is called.
    int freeChannel() const {
        for (int ch = 0; ch < kMixChannels; ++ch)
            if (!Mix_Playing(ch)) return ch;
        return -1;
    }

    int channelOf(int voice) const {
        auto it = voiceToCh_.find(voice);
        if (it == voiceToCh_.end()) return -1;
        auto back = chToVoice_.find(it->second);
        return back != chToVoice_.end() && back->second == voice ? it->second : -1;
    }

    void forget(int voice) {
        int ch = channelOf(voice);
        if (ch >= 0) chToVoice_.erase(ch);
        voiceToCh_.erase(voice);
    }

    int rate_;
    Uint16 format_;
    int channels_;
    std::map<std::string, Synth> chunks_;  // a vector's buffer stays put when the map moves it
    std::map<int, int> voiceToCh_, chToVoice_;
};

// A weak pointer, so sharing does not keep the device open: it closes when the last user lets go.
std::weak_ptr<SoundBackend>& openBackend() {
    static std::weak_ptr<SoundBackend> open;
    return open;
}

}  // namespace

// While SDL tries one audio driver after another, the sound libraries under it write their own
// complaints straight to stderr (eight lines of ALSA's where there is no card). What failed comes
// back through SDL_GetError and is said in one line of ours, so their lines are held back.
class QuietStderr {
public:
#ifdef __unix__
    QuietStderr() {
        // Text already buffered goes out first, or it would end up in /dev/null.
        std::fflush(stderr);
        saved_ = dup(2);
        int null = open("/dev/null", O_WRONLY);
        if (saved_ < 0 || null < 0 || dup2(null, 2) < 0) restore();
        if (null >= 0) close(null);
    }
    ~QuietStderr() { restore(); }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    int saved_ = -1;
#endif
};

std::shared_ptr<SoundBackend> makeSdlBackend(std::string* why) {
    // SDL_mixer's device is one per process: share it while it lives.
    if (auto live = openBackend().lock()) return live;
    auto fail = [&](const char* what) -> std::shared_ptr<SoundBackend> {
        if (why) *why = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return fail("audio could not start");
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) < 0) {
            // The message is built before the shutdown below, which could replace SDL's last
            // error.
            auto r = fail("no audio device could be opened");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return r;
        }
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may have opened with other values than requested, and samples are made to match
    // the real ones.
    Mix_QuerySpec(&rate, &format, &channels);
    auto backend = std::make_shared<SdlBackend>(rate, format, channels);
    openBackend() = backend;
    return backend;
}

std::shared_ptr<SoundBackend> makeBestBackend(LogFn log) {
    std::string why;
    if (auto sdl = makeSdlBackend(&why)) return sdl;
    static std::once_flag said;
    std::call_once(said, [&] {
        std::string line = "sound: " + why + "; playing silently";
        if (log) log(line);
        else std::cerr << line << '\n';
    });
    return std::make_shared<SilentBackend>();
}

}  // namespace wm::rt
