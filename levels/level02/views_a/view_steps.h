// Small steps that the close views "zoom1" to "zoom22" take on their clips.
#pragma once

#include <functional>
#include <string>

#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02 {

using ViewFrameStep = std::function<void(const rt::ClipPtr&)>;

// Stops the clip and binds its steps to a frame (0: its last frame). Each step gets the clip while
// it lives; the script holds it weakly, so a clip never keeps itself alive.
void bindViewFrame(const rt::ClipPtr& clip, int frame, ViewFrameStep step);
// The same for the first and the last frame. A clip of one frame runs both there.
void bindViewEnds(const rt::ClipPtr& clip, ViewFrameStep first, ViewFrameStep last);

// Shows the clip at its last frame, which runs that frame's step. Null: nothing.
void showViewEnd(const rt::ClipPtr& clip);

// The clip takes the hand cursor and runs fn on click, under key (arming again replaces it).
void armViewClick(const rt::ClipPtr& clip, const std::string& key, std::function<void()> fn);
void disarmViewClick(const rt::ClipPtr& clip, const std::string& key);

// A step for ms from now, run only while the player is still in the view it was armed in; else
// dropped runs instead (undoing what the step's start did), unless the game itself has ended.
void laterInView(GameMc2& g, int ms, std::function<void()> step, std::function<void()> dropped = {});

// The level clip moves to label and stops there, if its package has it.
void leaveViewFor(GameMc2& g, const char* label);

// A package fault a view works around: logged, never thrown.
void viewWarn(const GameMc2& g, const std::string& message);

}  // namespace wm::levels::level02
