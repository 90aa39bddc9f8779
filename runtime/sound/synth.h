// Stand-in sounds made from their description: mono 16-bit samples at a given rate, with a short
// fade in and out so that starts, ends and loop joins do not click.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/package/symbol.h"

namespace wm::rt {

// Longest sound made, whatever the description asks: a broken package cannot eat the memory.
inline constexpr int kMaxSynthMs = 60'000;

// Empty for a duration of 0 or less or an unknown wave name.
std::vector<int16_t> synthesise(const SoundDesc& desc, int sampleRate);

}  // namespace wm::rt
