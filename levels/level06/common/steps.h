// The small clip steps every scene group of level 6 takes: the kit's, and level 6's own.
#pragma once

#include <functional>
#include <string>

#include "kit/scene/clip_steps.h"
#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc6;
}

namespace wm::levels::level06 {

using kit::armClick;
using kit::bindEnds;
using kit::goToRoom;
using kit::levelShows;
using kit::ClipStep;
using kit::showLastFrame;

// A hotspot takes the hand cursor and answers clicks under its own name, not a child's.
void markButton(const rt::ClipPtr& hotspot);

// A package fault a scene works around: the level's log, else standard error; never thrown.
void levelWarn(const GameMc6& g, const std::string& message);

// Binds step to a frame of the clip (0: its last frame), the clip held weakly.
void bindFrame(const rt::ClipPtr& clip, int frame, ClipStep step);
// Binds step to the frame of one of the clip's labels; a label the clip lacks binds nothing.
void bindLabel(const rt::ClipPtr& clip, const std::string& label, ClipStep step);

// The clip goes to a label (or frame) and stops there, running what is bound on it; an absent
// clip or label does nothing.
void toLabel(const rt::ClipPtr& clip, const std::string& label);
void toFrame(const rt::ClipPtr& clip, int frame);

// Hidden once the flag holds.
void hideOnce(GameMc6& g, const rt::ClipPtr& clip, const char* flag);

// Takes away the hand cursor and the click armed under key.
void disarmClick(const rt::ClipPtr& clip, const std::string& key);

// The name's number after its first letters: "n12" -> 12, "c2" -> 2; 0 when there is none.
int numberIn(const std::string& name);

}  // namespace wm::levels::level06
