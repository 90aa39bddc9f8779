// Small steps level 1's puzzle clips take on the level clip: the close-view test and the back
// arrow.
#pragma once

#include <string>

#include "kit/puzzles/puzzle_steps.h"
#include "kit/scene/clip_steps.h"
#include "levels/level01/puzzles/puzzle_host.h"

namespace wm::levels::level01 {

// Clicks are armed and taken away by the kit's steps.
using kit::armClick;
using kit::disarmClick;

// The level clip stands on label (a puzzle's close view, as opposed to its room view).
bool onLabel(const PuzzleHost& host, const std::string& label);

// The close views' back arrow "downbtn" takes the pointer, or ignores it.
void backArrowResponds(const PuzzleHost& host, bool responds);

}  // namespace wm::levels::level01
