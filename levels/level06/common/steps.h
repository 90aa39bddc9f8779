// The small clip steps every scene group of level 6 takes: the kit's, and level 6's own.
#pragma once

#include <string>

#include "kit/scene/clip_steps.h"
#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc6;
}

namespace wm::levels::level06 {

using kit::armClick;
using kit::bindAtLabel;
using kit::bindEnds;
using kit::bindFrame;
using kit::ClipStep;
using kit::disarm;
using kit::goToRoom;
using kit::laterUnderLock;
using kit::levelShows;
using kit::markButton;
using kit::showLastFrame;

// The clip goes to a label (or frame) and stops there, running what is bound on it; an absent
// clip or label does nothing.
void toLabel(const rt::ClipPtr& clip, const std::string& label);
void toFrame(const rt::ClipPtr& clip, int frame);

// Stopped, with input given back: the end of a step that played under the input lock.
void stopAndUnlock(GameMc6& g, const rt::ClipPtr& clip);

// Hidden once the flag holds.
void hideOnce(GameMc6& g, const rt::ClipPtr& clip, const char* flag);

// Each hole stem + 1 .. stem + n of the clip is opaque where flagStem + k holds, clear where not.
void showHoles(GameMc6& g, const rt::ClipPtr& clip, int n, const std::string& flagStem, const char* stem = "i");

}  // namespace wm::levels::level06
