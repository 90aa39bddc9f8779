// Level 11's scene groups: each lists its handlers by label in a table; GameMc11 hands the kit its
// groups.
#pragma once

#include "kit/scene/scene_table.h"

namespace wm::levels {
class GameMc11;
}

namespace wm::levels::level11 {

using SceneEntry = kit::SceneEntry<GameMc11>;

std::span<const SceneEntry> roomScenes();  // rooms/: main1 .. main7

}  // namespace wm::levels::level11
