/*
 * Turns a sound description into samples: the settings are brought into range, then each sample is
 * a wave value times a fade envelope times the gain. The same description and rate give the same
 * samples, noise included, which lets a caller cache them.
 */
#include "runtime/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wm::rt {

namespace {

enum class Wave { Sine, Square, Triangle, Noise, Unknown };

Wave waveOf(const std::string& name) {
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "noise") return Wave::Noise;
    return Wave::Unknown;
}

// One sample in -1..1 at phase 0..1 (noise draws from its own generator instead).
double sampleAt(Wave w, double phase) {
    switch (w) {
    case Wave::Sine: return std::sin(2 * std::numbers::pi * phase);
    case Wave::Square: return phase < 0.5 ? 1.0 : -1.0;
    // Rises from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then falls back.
    case Wave::Triangle: return 1.0 - 4.0 * std::abs(phase - 0.5);
    default: return 0;
    }
}

}  // namespace

std::vector<int16_t> synthesise(const SoundDesc& desc, int sampleRate) {
    Wave wave = waveOf(desc.wave);
    if (wave == Wave::Unknown || sampleRate <= 0 || desc.durationMs <= 0) return {};
    int ms = std::min(desc.durationMs, kMaxSynthMs);
    // Needs 64 bits: 60000 ms at 44100 is 2646000000 before the division, past the int range. 250
    // ms gives 11025 samples.
    size_t n = static_cast<size_t>(int64_t{ms} * sampleRate / 1000);
    double gain = std::isfinite(desc.gain) ? std::clamp(desc.gain, 0.0, 1.0) : 0.5;
    double freq = std::isfinite(desc.frequency) ? std::clamp(desc.frequency, 1.0, sampleRate / 2.0) : 440.0;
    // 5 ms ramps, or a quarter each for very short sounds.
    size_t fade = std::max<size_t>(1, std::min<size_t>(static_cast<size_t>(sampleRate / 200), n / 4));

    std::vector<int16_t> out(n);
    double phase = 0, step = freq / sampleRate;
    uint32_t noise = 0x9e3779b9u;
    for (size_t i = 0; i < n; ++i) {
        double s;
        if (wave == Wave::Noise) {
            noise = noise * 1664525u + 1013904223u;
            // The top 24 bits, 0 to 16777215, become -1 to just under 1; the low bits of such a
            // generator vary least.
            s = static_cast<double>(noise >> 8) / double(1u << 23) - 1.0;
        } else {
            s = sampleAt(wave, phase);
            phase += step;
            phase -= std::floor(phase);
        }
        double env = 1;
        // At 44100 the ramp is 220 samples, but a 10 ms sound has 441 in all and gets 110. The
        // first and last samples are 0.
        if (i < fade) env = double(i) / fade;
        else if (n - 1 - i < fade) env = double(n - 1 - i) / fade;
        // 32000 at full gain stays inside the 16-bit limit of 32767.
        out[i] = static_cast<int16_t>(std::lround(s * env * gain * 32000));
    }
    return out;
}

}  // namespace wm::rt
