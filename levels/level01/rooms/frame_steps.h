// Small steps that level 1's rooms and item close-ups take on their clips, besides the kit's
// (kit/scene/clip_steps.h).
#pragma once

#include "kit/scene/clip_steps.h"
#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

// A multi-step clip's callback at the frame of one of its labels.
using StageStep = kit::LabelStep<GameMc1>;
using kit::bindFrame;
using kit::bindLabelSteps;

// A hotspot takes the hand cursor; the click dispatcher acts on its name. Null: nothing.
void showAsButton(const rt::ClipPtr& hotspot);

}  // namespace wm::levels::level01
