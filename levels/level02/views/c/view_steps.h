// Small steps that the close views "zoom45" to "zoom67" take on their clips, besides the level's
// common ones.
#pragma once

#include <functional>
#include <string>

#include "levels/level02/common/clip_steps.h"
#include "runtime/display/clip.h"

namespace wm::levels::level02::views_c {

using kit::disarm;

// The clip jumps to a stage, whose step then runs: how a finished clip restores itself. Null:
// nothing.
void showStage(const rt::ClipPtr& clip, const char* stage);

// The clip answers presses under key with fn, with the hand cursor; arming again replaces it.
void armPress(const rt::ClipPtr& clip, const std::string& key, std::function<void()> fn);

}  // namespace wm::levels::level02::views_c
