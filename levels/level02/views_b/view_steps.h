// Small steps that the close views "zoom23" to "zoom44" take on their clips.
#pragma once

#include <functional>

#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02 {

using ViewStep = std::function<void(const rt::ClipPtr&)>;

// Stops the clip where it stands and binds its first-frame and last-frame steps; each step gets
// the clip while it lives. On a clip of one frame only the last step is bound.
void bindFirstAndLast(const rt::ClipPtr& clip, ViewStep first, ViewStep last);

// Binds a step to one frame of the clip; nothing when the clip is shorter.
void bindClipFrame(const rt::ClipPtr& clip, int frame, ViewStep step);

// The clip jumps to its last frame, whose step then runs: how a finished clip restores itself.
void showLastFrame(const rt::ClipPtr& clip);

// The level clip shows this label (a room copy's callbacks never run in the close view).
bool levelShows(const GameMc2& g, const char* label);

// The level clip goes to and stops at a room view.
void sendToRoom(GameMc2& g, const char* room);

}  // namespace wm::levels::level02
