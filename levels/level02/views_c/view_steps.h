// Small steps that the close views "zoom45" to "zoom67" take on their clips. In a namespace of
// their own: the other scene groups of the level keep helpers of their own.
#pragma once

#include <functional>
#include <string>

#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02::views_c {

using ClipStep = std::function<void(const rt::ClipPtr&)>;

// Stops the clip where it stands and binds its first-frame and last-frame steps; each step gets
// the clip while it lives. A clip of one frame runs both there.
void bindEnds(const rt::ClipPtr& clip, ClipStep first, ClipStep last);

// Binds a step to each of the clip's stage labels ("a1" ...); the step gets the clip and the stage.
void bindStageSteps(GameMc2& g, const rt::ClipPtr& clip,
                    std::function<void(const rt::ClipPtr&, const std::string&)> step);

// The clip jumps to its last frame (or stage), whose step then runs: how a finished clip restores
// itself. Null: nothing.
void showLastFrame(const rt::ClipPtr& clip);
void showStage(const rt::ClipPtr& clip, const char* stage);

// The clip answers clicks (or presses) under key with fn, with the hand cursor; arming again
// replaces it. disarm takes both away.
void armClick(const rt::ClipPtr& clip, const std::string& key, std::function<void()> fn);
void armPress(const rt::ClipPtr& clip, const std::string& key, std::function<void()> fn);
void disarm(const rt::ClipPtr& clip, const std::string& key);

// A step ms from now that belongs to this view, armed while the input lock is on: when the player
// is no longer in the view as it falls due, the lock is lifted instead, so it never holds for good.
void laterUnderLock(GameMc2& g, int ms, std::function<void()> step);

}  // namespace wm::levels::level02::views_c
