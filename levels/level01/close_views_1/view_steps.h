// Steps that the close views of "zoom1" to "zoom33" share.
#pragma once

#include <functional>

#include "kit/scene/clip_steps.h"
#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

// Level 1's clips of one frame run only their last callback.
using kit::bindFirstAndLast;
using kit::goToRoom;
using kit::showLastFrame;

// Shows a text box until its close button clsbn is clicked; the click hides it for good by
// setting closedFlag.
void showTextBox(GameMc1& g, const rt::ClipPtr& box, const char* closedFlag);

}  // namespace wm::levels::level01
