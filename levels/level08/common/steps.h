// Small steps level 8's own binders share.
#pragma once

#include <string>

#include "kit/scene/clip_steps.h"
#include "kit/scene/stateful_views.h"
#include "levels/level08/game_mc8.h"

namespace wm::levels::level08 {

using kit::armClick;
using kit::bindFirstAndLast;
using kit::bindStageSteps;
using kit::disarm;
using kit::showLastFrame;

// The clip goes to the stage label and stops there (a package without it is warned about).
void toStage(GameMc8& g, const rt::ClipPtr& clip, const char* stage);
// Plays the clip from a label (a package without it is warned about).
void playLabel(GameMc8& g, const rt::ClipPtr& clip, const char* label);
// The item in child of clip: hidden once taken, else offered on its register.
void offer(GameMc8& g, const rt::ClipPtr& clip, const char* child, int picture, int reg = 1);

}  // namespace wm::levels::level08
