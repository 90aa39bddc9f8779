// Level 1's scene groups, each a table of handlers by label that GameMc1 hands the kit: rooms/
// main1 .. main12, views/a/ zoom1 .. zoom33, views/b/ zoom34 .. zoom67, close_ups/ iner<n> and the
// escape.
#pragma once

#include "kit/scene/scene_table.h"

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

using SceneEntry = kit::SceneEntry<GameMc1>;
kit::SceneList<GameMc1> roomScenes, closeViewScenes1, closeViewScenes2, itemCloseUpScenes;

}  // namespace wm::levels::level01
