// Steps that the close views of "zoom1" to "zoom33" share.
#pragma once

#include <functional>

#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

using ClipCallback = std::function<void(const rt::ClipPtr&)>;

// Stops the clip where it stands and binds its first-frame and last-frame callbacks.
void bindEnds(const rt::ClipPtr& clip, ClipCallback first, ClipCallback last);

// The clip jumps to its last frame, whose callback then runs: how a finished clip restores itself.
void showLastFrame(const rt::ClipPtr& clip);

// The level clip goes to a room view (the end of a clip that opens a passage there).
void goToRoom(GameMc1& g, const char* room);

// Shows a text box until its close button clsbn is clicked; the click hides it for good by
// setting closedFlag.
void showTextBox(GameMc1& g, const rt::ClipPtr& box, const char* closedFlag);

}  // namespace wm::levels::level01
