// Level 7's scene groups, each a table of handlers by label that GameMc7 hands the kit: rooms/
// main1 .. main12; views/ the close views of locks, sockets and clues; puzzles/ those of the larger
// puzzles; rooms/ending.cpp iner2 .. iner8, the window and the escape.
#pragma once

#include "kit/scene/scene_table.h"

namespace wm::levels {
class GameMc7;
}

namespace wm::levels::level07 {

using SceneEntry = kit::SceneEntry<GameMc7>;
kit::SceneList<GameMc7> roomScenes, viewScenes, puzzleScenes, endScenes;

}  // namespace wm::levels::level07
