// Small steps that level 1's rooms and item close-ups take on their clips, besides the close
// views' steps (close_views_1/view_steps.h) and the kit's (kit/scene/clip_steps.h).
#pragma once

#include <functional>
#include <span>

#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

// A multi-step clip's callback at the frame of one of its labels.
struct StageStep {
    const char* label;
    void (*step)(GameMc1&);
};
// Binds each step at its label's frame; a label the clip lacks binds nothing.
void bindStageSteps(GameMc1& game, const rt::ClipPtr& clip, std::span<const StageStep> steps);

// The clip's step on one of its frames, the clip left as it is (playing or not).
void onFrame(const rt::ClipPtr& clip, int frame, std::function<void()> step);

// A hotspot takes the hand cursor; the click dispatcher acts on its name. Null: nothing.
void showAsButton(const rt::ClipPtr& hotspot);

}  // namespace wm::levels::level01
