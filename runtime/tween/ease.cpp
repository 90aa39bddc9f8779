/*
 * Maps ease names to curves, and a tween's elapsed fraction to the eased fraction of its way.
 */
#include <cmath>
#include <string>

#include "runtime/tween/tween.h"

namespace wm::rt {

namespace {
struct EaseName {
    const char* name;
    Ease ease;
};
// Our own short names first, then the names the game's scripts use.
constexpr EaseName kEaseNames[] = {
    {"quadOut", Ease::QuadOut},           {"easeOut", Ease::QuadOut},
    {"Regular.easeOut", Ease::QuadOut},   {"Quad.easeOut", Ease::QuadOut},
    {"expoOut", Ease::ExpoOut},           {"Exponential.easeOut", Ease::ExpoOut},
    {"Expo.easeOut", Ease::ExpoOut},      {"linear", Ease::Linear},
    {"None.easeNone", Ease::Linear},      {"Linear.easeNone", Ease::Linear},
};
}  // namespace

Ease easeByName(std::string_view name) {
    // The match is exact, upper and lower case included.
    for (const auto& e : kEaseNames)
        if (name == e.name) return e.ease;
    return Ease::QuadOut;
}

double easeValue(Ease ease, double t) {
    if (t <= 0) return 0;
    // ExpoOut only reaches 1 - 2^-10, about 0.999, at t = 1, so the end is returned here exactly.
    if (t >= 1) return 1;
    switch (ease) {
    // Fast first, then slowing: t = 0.5 gives 0.75.
    case Ease::QuadOut: return t * (2 - t);
    case Ease::ExpoOut: return 1 - std::pow(2.0, -10 * t);
    case Ease::Linear: return t;
    }
    return t;
}

}  // namespace wm::rt
