// Level 6's scene handlers by label: each scene group lists its handlers in a table of the kit's
// scene entries; the kit looks every label up in them.
#pragma once

#include "kit/scene/scene_table.h"

namespace wm::levels {
class GameMc6;
}

namespace wm::levels::level06 {

using SceneEntry = kit::SceneEntry<GameMc6>;
using SceneGroupTable = kit::SceneGroup<GameMc6>;

}  // namespace wm::levels::level06
