// Small steps that level 2's rooms and item close-ups take on their clips.
#pragma once

#include <functional>
#include <string>

#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02 {

using ClipStep = std::function<void(const rt::ClipPtr&)>;

// Stops the clip where it stands and binds its first-frame and last-frame steps; each step gets
// the clip while it lives. A clip of one frame runs both there.
void bindEnds(const rt::ClipPtr& clip, ClipStep first, ClipStep last);

// Shows the clip at its last frame, running that frame's step. Null: nothing.
void toLastFrame(const rt::ClipPtr& clip);

// A hotspot takes the hand cursor and answers clicks under its own name, not a child's.
void markButton(const rt::ClipPtr& hotspot);

// The clip runs fn on click once armed under key; arming again replaces it.
void armClick(const rt::ClipPtr& clip, const std::string& key, std::function<void()> fn);

// A step for ms from now in this scene. Dropped once the player has left: then the input lock
// that the step's start put on is lifted instead, so no lock outlives its scene.
void laterInRoom(GameMc2& g, int ms, std::function<void()> step);

// A package fault worth a line: the level's log, else standard error.
void roomWarn(const GameMc2& g, const std::string& message);

}  // namespace wm::levels::level02
