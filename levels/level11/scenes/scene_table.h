// Level 11's scene groups: each lists its handlers by label in a table; GameMc11 hands the kit its
// groups (rooms/ main1 .. main7 here, the view groups' in their views/<group>/ headers).
#pragma once

#include "kit/scene/scene_table.h"

namespace wm::levels {
class GameMc11;
}

namespace wm::levels::level11 {

using SceneEntry = kit::SceneEntry<GameMc11>;
kit::SceneList<GameMc11> roomScenes;

}  // namespace wm::levels::level11
