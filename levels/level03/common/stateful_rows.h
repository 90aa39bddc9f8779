// Level 3's clips of the kit's stateful shape: opened by a dial lock, one click or one drop, their
// last frame hands out what lay inside. Close views and the rooms' copies of their clips bind the same rows.
#pragma once

#include <span>

#include "kit/scene/stateful_views.h"

namespace wm::levels {
class GameMc3;
}

namespace wm::levels::level03 {

const kit::StatefulClips& statefulClips();

// A view over the rows the groups share: these, then the code locks. False when none is the view's.
bool sharedView(GameMc3& g, const char* label);

}  // namespace wm::levels::level03
