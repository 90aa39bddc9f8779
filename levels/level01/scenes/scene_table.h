// Level 1's scene groups (rooms, close views, item close-ups): each lists its handlers by label
// in a table; GameMc1 hands the kit the four.
#pragma once

#include "kit/scene/scene_table.h"

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

using SceneEntry = kit::SceneEntry<GameMc1>;

std::span<const SceneEntry> roomScenes();          // rooms/: main1 .. main12
std::span<const SceneEntry> closeViewScenes1();    // views/a/: zoom1 .. zoom33
std::span<const SceneEntry> closeViewScenes2();    // views/b/: zoom34 .. zoom67
std::span<const SceneEntry> itemCloseUpScenes();   // close_ups/: iner<n> and the escape

}  // namespace wm::levels::level01
