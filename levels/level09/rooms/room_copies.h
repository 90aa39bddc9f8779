// A room's small copies of its close views, bound to the close views' own steps.
#pragma once

#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc9;
}

namespace wm::levels::level09 {

void bindRoomCopies(GameMc9& g, const char* room);

// Each view group binds a copy of one of its clips, found by the clip's name; false when the
// group has no such clip.
bool bindCopy1(GameMc9& g, const rt::ClipPtr& clip);
bool bindCopy2(GameMc9& g, const rt::ClipPtr& clip);

}  // namespace wm::levels::level09
