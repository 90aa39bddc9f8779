// Level 8's scene groups: each lists its handlers by label in a table; GameMc8 hands the kit the
// four.
#pragma once

#include "kit/scene/scene_table.h"

namespace wm::levels {
class GameMc8;
}

namespace wm::levels::level08 {

using SceneEntry = kit::SceneEntry<GameMc8>;

std::span<const SceneEntry> roomScenes();     // rooms/: main1 .. main5, the bow and the flight
std::span<const SceneEntry> viewScenes1();    // views/a/: zoom1 .. zoom20
std::span<const SceneEntry> viewScenes2();    // views/b/: zoom23 .. zoom40
std::span<const SceneEntry> closeUpScenes();  // close_ups/: iner1 .. iner10

}  // namespace wm::levels::level08
