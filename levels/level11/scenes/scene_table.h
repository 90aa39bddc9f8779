// Level 11's scene groups: each lists its handlers by label in a table in its folder; GameMc11
// hands the kit its groups.
#pragma once

#include "kit/scene/scene_table.h"

namespace wm::levels {
class GameMc11;
}

namespace wm::levels::level11 {

using SceneEntry = kit::SceneEntry<GameMc11>;
// rooms/ main1 .. main7; views/yard, garage, office and store; close_ups/; puzzles/ (the hex board
// and tile slides, the wheel transfer and twin grid)
kit::SceneList<GameMc11> roomScenes, yardViewScenes, garageViewScenes, officeViewScenes, storeViewScenes,
    closeUpScenes, puzzleScenes;

}  // namespace wm::levels::level11
