// Small steps the close views' clips share: binding a frame with a callback that holds its clip
// weakly, the stage labels, and warnings naming the game's callback; the rest are the kit's.
#pragma once

#include <functional>
#include <string>

#include "kit/scene/clip_steps.h"
#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

// Where a clip is bound: in its own close view, or as the room view's copy of it.
enum class ClipCopy { CloseView, RoomView };

// fn runs with the clip each time it reaches frame (0: its last frame). The script holds the clip
// weakly, so a clip never keeps itself alive.
void bindFrame(const rt::ClipPtr& clip, int frame, std::function<void(const rt::ClipPtr&)> fn);
// The same at each of the family's stage labels the clip has ("a" to "e").
void bindStageCallbacks(GameMc1& game, const rt::ClipPtr& clip,
                        std::function<void(const rt::ClipPtr&, const std::string&)> fn);

using kit::goToRoom;
using kit::levelShows;
using kit::showLastFrame;

// A package fault a callback works around: logged with the callback's name, never thrown.
void viewWarn(const GameMc1& game, const char* callback, const std::string& what);

}  // namespace wm::levels::level01
