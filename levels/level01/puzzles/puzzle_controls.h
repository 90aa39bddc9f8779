// The click steps level 1's clips take: the kit's.
#pragma once

#include "kit/puzzles/puzzle_steps.h"
#include "kit/scene/clip_steps.h"

namespace wm::levels::level01 {

using kit::armClick;
using kit::disarmClick;

}  // namespace wm::levels::level01
