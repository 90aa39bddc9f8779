/*
 * Reads a clip's state, changing nothing, to answer whether a tap can land on it and what text
 * labels it.
 */
#include "frontend/window/clip_marks.h"

#include "runtime/display/clip.h"

namespace wm::frontend {

bool takesPointer(const rt::Clip& c, bool pointerBlockedAbove) {
    if (pointerBlockedAbove || !c.mouseEnabled()) return false;
    // A move listener alone makes nothing tappable (the stage's drag tracking uses one).
    return c.buttonMode() || c.hasListeners(rt::EventType::MouseDown) || c.hasListeners(rt::EventType::MouseUp) ||
           c.hasListeners(rt::EventType::Click);
}

std::string captionOf(const rt::Clip& c) {
    std::string out = c.name();
    std::string extra;
    // A clip with labels never falls back to its frame number: where currentLabel() is empty, the
    // caption is the name alone.
    if (!c.labels().empty()) {
        if (std::string label = c.currentLabel(); !label.empty()) extra = "[" + label + "]";
    } else if (c.totalFrames() > 1) {
        // Frame 3 gives "slot #3", or "#3" without a name.
        extra = "#" + std::to_string(c.currentFrame());
    }
    if (!extra.empty()) {
        if (!out.empty()) out += ' ';
        out += extra;
    }
    return out;
}

}  // namespace wm::frontend
