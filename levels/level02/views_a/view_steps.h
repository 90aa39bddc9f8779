// Small steps that the close views "zoom1" to "zoom22" take on their clips.
#pragma once

#include <functional>
#include <string>

#include "levels/level02/common/clip_steps.h"
#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02 {

// Stops the clip and binds its steps to a frame (0: its last frame). Each step gets the clip while
// it lives; the script holds it weakly, so a clip never keeps itself alive.
void bindViewFrame(const rt::ClipPtr& clip, int frame, ClipStep step);
// Takes away the hand cursor and the click armed under key.
void disarmViewClick(const rt::ClipPtr& clip, const std::string& key);

// A step for ms from now, run only while the player is still in the view it was armed in; else
// dropped runs instead (undoing what the step's start did), unless the game itself has ended.
void laterInView(GameMc2& g, int ms, std::function<void()> step, std::function<void()> dropped = {});

// The level clip moves to label and stops there, if its package has it.
void leaveViewFor(GameMc2& g, const char* label);

}  // namespace wm::levels::level02
