// Level 9's scene groups: each lists its handlers by label in a table; GameMc9 hands the kit the
// four.
#pragma once

#include "kit/scene/scene_table.h"

namespace wm::levels {
class GameMc9;
}

namespace wm::levels::level09 {

using SceneEntry = kit::SceneEntry<GameMc9>;

std::span<const SceneEntry> roomScenes();     // rooms/: main1 .. main5, cong's neighbour the escape
std::span<const SceneEntry> viewScenes1();    // views/a/: zoom1 .. zoom23
std::span<const SceneEntry> viewScenes2();    // views/b/: zoom24 .. zoom51
std::span<const SceneEntry> closeUpScenes();  // close_ups/: iner1 .. iner7

}  // namespace wm::levels::level09
