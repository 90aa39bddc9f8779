// What the window shows about a clip besides its art: whether it takes the pointer, and its caption.
#pragma once

#include <string>

namespace wm::rt {
class Clip;
}

namespace wm::frontend {

// A tap on c reaches a listener of c itself: c is enabled, no ancestor keeps the pointer from its
// children (passed in by the walk), and c listens for taps or is a button.
bool takesPointer(const rt::Clip& c, bool pointerBlockedAbove);

// The instance name, then the current label in brackets, or "#frame" for a clip of several
// frames without labels (how an inventory slot shows its picture). Empty when there is nothing to say.
std::string captionOf(const rt::Clip& c);

}  // namespace wm::frontend
