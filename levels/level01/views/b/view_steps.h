// The kit's clip steps the close views "zoom34" to "zoom67" take, and where a clip is bound.
#pragma once

#include "kit/scene/clip_steps.h"
#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

// Where a clip is bound: in its own close view, or as the room view's copy of it.
enum class ClipCopy { CloseView, RoomView };

using kit::bindFrame;
using kit::bindStageSteps;
using kit::goToRoom;
using kit::levelShows;
using kit::showLastFrame;

}  // namespace wm::levels::level01
