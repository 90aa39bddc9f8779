// Small steps that the close views "zoom23" to "zoom44" take on their clips.
#pragma once

#include <functional>

#include "levels/level02/common/clip_steps.h"
#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02 {

// Binds a step to one frame of the clip; nothing when the clip is shorter.
void bindClipFrame(const rt::ClipPtr& clip, int frame, ClipStep step);

}  // namespace wm::levels::level02
