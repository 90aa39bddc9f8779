/*
 * Gives a role its fill and sizes, with colours packed as 0xRRGGBB. Contrast rests on luminance, a
 * weighted sum of channels, and wordsOn uses it to choose between two fixed word colours. lookOf
 * starts from a row per role, then adjusts the font size and grows the box to hold the words.
 */
#include "tools/levelpkg/engine/look.h"

#include <algorithm>
#include <cmath>

#include "tools/levelpkg/engine/words.h"

namespace wm::tools {

namespace {

constexpr uint32_t kLight = 0xf4f1e6, kDark = 0x141414;
constexpr double kBoxCharWidth = 0.6;  // a button's words may come near its edges

// Undoes the sRGB curve, since luminance sums linear light: 0 stays 0 and 255 becomes 1.
double channel(uint32_t rgb, int shift) {
    const double c = ((rgb >> shift) & 0xff) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(uint32_t rgb) { return 0.2126 * channel(rgb, 16) + 0.7152 * channel(rgb, 8) + 0.0722 * channel(rgb, 0); }

}  // namespace

double contrast(uint32_t a, uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    // Lighter over darker, so argument order does not matter; the 0.05 keeps black from dividing
    // by zero. White on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t wordsOn(uint32_t fill) { return contrast(kLight, fill) >= contrast(kDark, fill) ? kLight : kDark; }

uint32_t mix(uint32_t a, uint32_t b, double share) {
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const double ca = (a >> shift) & 0xff, cb = (b >> shift) & 0xff;
        // share has to stay within 0 to 1, or a channel could leave 0 to 255 and spill into other
        // bits. Halfway from 0x00 to 0xff is 127.5, rounded to 0x80.
        out |= static_cast<uint32_t>(std::lround(ca + (cb - ca) * share)) << shift;
    }
    return out;
}

RoleLook lookOf(Role role, const std::string& words, double wordsScale) {
    RoleLook l{0, 48, 48, 14};
    switch (role) {
        case Role::Plain: break;
        case Role::Container: break;
        case Role::Text: l = {0, 160, 20, 14}; break;
        case Role::Popup: l = {0x1c2430, 300, 160, 16}; break;
        case Role::Picture: l = {0xe8dcb0, 42, 42, 12}; break;
        case Role::Copy: break;
        case Role::Way: l = {0x24683f, 96, 48, 15}; break;
        case Role::Look: l = {0x2f5f9f, 64, 48, 12}; break;
        case Role::Back: l = {0x9a3030, 120, 44, 16}; break;
        case Role::Pickup: l = {0xd9a62e, 88, 52, 13}; break;
        case Role::DropTarget: l = {0x7a4f9f, 96, 52, 13}; break;
        case Role::Dial: l = {0xeeeae0, 48, 56, 26}; break;
        case Role::Confirm: l = {0x2a6e2a, 56, 48, 18}; break;
        case Role::Button: l = {0xd0a040, 96, 44, 14}; break;
    }
    // Comes before the box is measured, as its width and height both depend on the final font
    // size.
    l.wordsSize = readableSize(l.wordsSize, wordsScale);
    // a box wide enough for its words
    if (!words.empty() && role != Role::Popup && role != Role::Text) {
        l.w = std::max(l.w, std::ceil(static_cast<double>(widestLine(words)) * l.wordsSize * kBoxCharWidth) + 12 * wordsScale);
        const double lines = static_cast<double>(std::count(words.begin(), words.end(), '\n') + 1);
        l.h = std::max(l.h, std::ceil(lines * l.wordsSize * kLineHeight) + 8 * wordsScale);
    }
    return l;
}

}  // namespace wm::tools
