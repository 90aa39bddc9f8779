// Level 2's scene groups: each lists its handlers by label in a table; GameMc2 hands the kit the
// four.
#pragma once

#include "kit/scene/scene_table.h"

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02 {

using SceneEntry = kit::SceneEntry<GameMc2>;

std::span<const SceneEntry> roomScenes();      // rooms/: main1 .. main12, iner1 .. iner11
std::span<const SceneEntry> viewScenesA();     // views/a/: zoom1 .. zoom22
std::span<const SceneEntry> viewScenesB();     // views/b/: zoom23 .. zoom44
std::span<const SceneEntry> viewScenesC();     // views/c/: zoom45 .. zoom67 and the escape

}  // namespace wm::levels::level02
