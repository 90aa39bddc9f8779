// Small steps that the close views "zoom45" to "zoom67" take on their clips, besides the level's
// common ones.
#pragma once

#include <functional>
#include <string>

#include "levels/level02/common/clip_steps.h"
#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02::views_c {

// Binds a step to each of the clip's stage labels ("a1" ...); the step gets the clip and the stage.
void bindStageSteps(GameMc2& g, const rt::ClipPtr& clip,
                    std::function<void(const rt::ClipPtr&, const std::string&)> step);

// The clip jumps to a stage, whose step then runs: how a finished clip restores itself. Null:
// nothing.
void showStage(const rt::ClipPtr& clip, const char* stage);

// The clip answers presses under key with fn, with the hand cursor; arming again replaces it.
// disarm takes a click or a press armed under key away.
void armPress(const rt::ClipPtr& clip, const std::string& key, std::function<void()> fn);
void disarm(const rt::ClipPtr& clip, const std::string& key);

}  // namespace wm::levels::level02::views_c
