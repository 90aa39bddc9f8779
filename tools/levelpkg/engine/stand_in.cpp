/*
 * Hashes the name and takes remainders of the hash to index fixed tables, keeping no state between
 * calls, so reordering or resizing a table changes what existing names get.
 */
#include "tools/levelpkg/engine/stand_in.h"

namespace wm::tools {

namespace {

// FNV-1a: the same on every machine, unlike std::hash.
uint32_t nameHash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

constexpr uint32_t kPalette[] = {0x8a5a2b, 0x5b7f3a, 0x3a6f8f, 0x8f3a5b, 0xb08d3a, 0x6a4f8f,
                                 0x3a8f7a, 0x9f6a3a, 0x4f5f9f, 0x7f7f3a, 0x9f4a3a, 0x3a7f4f};
constexpr const char* kWaves[] = {"sine", "triangle", "square"};

}  // namespace

uint32_t standInColor(const std::string& name) {
    return kPalette[nameHash(name) % (sizeof kPalette / sizeof kPalette[0])];
}

rt::SoundDesc standInSound(const std::string& name) {
    const uint32_t h = nameHash(name);
    rt::SoundDesc s;
    s.name = name;
    // The 12 palette entries divide by 3, so the colour's index fixes the wave: a hash that leaves
    // 4 by 12 leaves 1 by 3, "triangle".
    s.wave = kWaves[h % 3];
    s.frequency = 220 + static_cast<int>((h >> 8) % 661);  // whole hertz, 220 to 880
    s.durationMs = 300;
    s.gain = 0.25;
    return s;
}

}  // namespace wm::tools
