// The kit's clip steps every scene group of level 2 takes.
#pragma once

#include "kit/scene/clip_steps.h"

namespace wm::levels::level02 {

using kit::armClick;
using kit::bindEnds;
using kit::bindFirstAndLast;
using kit::bindFrame;
using kit::ClipStep;
using kit::disarm;
using kit::goToRoom;
using kit::laterInScene;
using kit::laterUnderLock;
using kit::levelShows;
using kit::markButton;
using kit::showLastFrame;

}  // namespace wm::levels::level02
