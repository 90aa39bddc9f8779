// Small steps that every level's scene handlers take on their clips.
#pragma once

#include <functional>
#include <string>

#include "runtime/display/clip.h"

namespace wm::kit {

class GameMc;

using ClipStep = std::function<void(const rt::ClipPtr&)>;

// Stops the clip where it stands and binds its first-frame and last-frame steps; each step gets
// the clip while it lives. A clip of one frame runs both there. Null steps bind nothing.
void bindEnds(const rt::ClipPtr& clip, ClipStep first, ClipStep last);

// The same, but a clip of one frame runs only the last step there.
void bindFirstAndLast(const rt::ClipPtr& clip, ClipStep first, ClipStep last);

// Shows the clip at its last frame, running that frame's step: how a finished clip restores
// itself. Null: nothing.
void showLastFrame(const rt::ClipPtr& clip);

// The clip takes the hand cursor and runs fn on click under key; arming again replaces it.
void armClick(const rt::ClipPtr& clip, const std::string& key, std::function<void()> fn);

// A step ms from now that belongs to this scene, armed while the input lock is on: when the
// player has left as it falls due, the lock is lifted instead, so it never holds for good.
void laterUnderLock(GameMc& g, int ms, std::function<void()> step);

// The level clip goes to a label and stops there, if its package has it.
void goToRoom(GameMc& g, const char* label);

// The level clip stands on this label (a room copy of a close view's clip runs no view steps).
bool levelShows(const GameMc& g, const char* label);

}  // namespace wm::kit
