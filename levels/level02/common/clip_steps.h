// The small clip steps every scene group of level 2 takes: the kit's, and level 2's own.
#pragma once

#include <string>

#include "kit/scene/clip_steps.h"
#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02 {

using kit::armClick;
using kit::bindEnds;
using kit::bindFirstAndLast;
using kit::ClipStep;
using kit::goToRoom;
using kit::laterUnderLock;
using kit::levelShows;
using kit::showLastFrame;

// A hotspot takes the hand cursor and answers clicks under its own name, not a child's.
void markButton(const rt::ClipPtr& hotspot);

// A package fault a scene works around: the level's log, else standard error; never thrown.
void levelWarn(const GameMc2& g, const std::string& message);

}  // namespace wm::levels::level02
