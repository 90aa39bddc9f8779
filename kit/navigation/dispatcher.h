// The click dispatcher's decision: what a tap on a clip of a given name does in a level. The level
// class carries it out (navigation.cpp); kept apart so the rules can be checked on their own.
#pragma once

#include <functional>
#include <string>

#include "kit/navigation/dispatch_form.h"

namespace wm::kit {

struct NavStep {
    enum class Kind { None, Back, Close, Go };
    Kind kind = Kind::None;
    std::string to;                       // Go: the label to move to
    bool zoomRule = false;                // Go by the "zoom" rule: move first, then the sound
    const FirstPass* firstPass = nullptr; // Go through a name with a first-passage step
};

using FlagLookup = std::function<bool(const std::string& flag)>;

NavStep resolveClick(const DispatchForm& form, const std::string& name, const FlagLookup& flag);

}  // namespace wm::kit
