// How the stand-in art draws each role: fill, words, size. Words are always light on dark or dark
// on light, whichever reads better, so every label and text field keeps at least 4.5:1.
#pragma once

#include <cstdint>
#include <string>

#include "tools/levelpkg/engine/roles.h"

namespace wm::tools {

inline constexpr uint32_t kBackdropColour = 0x303848;
inline constexpr double kMinHotspot = 44;  // no tap target is drawn smaller

struct RoleLook {
    uint32_t fill;      // 0: the stand-in colour picked from the name
    double w, h;        // the size when the need gives none
    double wordsSize;   // font size of the words
};

// wordsScale: the clip is drawn this many times smaller on the screen (a room's copy); its words
// are still no smaller there than a player reads, and its box grows to them.
RoleLook lookOf(Role role, const std::string& words, double wordsScale = 1);

// The colour of words on a fill: near-white or near-black, whichever has the higher contrast.
uint32_t wordsOn(uint32_t fill);
// Contrast ratio of two colours, 1 to 21.
double contrast(uint32_t a, uint32_t b);
// a mixed towards b: share 0 is a, 1 is b.
uint32_t mix(uint32_t a, uint32_t b, double share);

}  // namespace wm::tools
