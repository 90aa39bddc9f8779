// Level 7's scene groups: each lists its handlers by label in a table; GameMc7 hands the kit the
// four.
#pragma once

#include "kit/scene/scene_table.h"

namespace wm::levels {
class GameMc7;
}

namespace wm::levels::level07 {

using SceneEntry = kit::SceneEntry<GameMc7>;

std::span<const SceneEntry> roomScenes();    // rooms/: main1 .. main12
std::span<const SceneEntry> viewScenes();    // views/: the close views of locks, sockets, clues
std::span<const SceneEntry> puzzleScenes();  // puzzles/: the close views of the larger puzzles
std::span<const SceneEntry> endScenes();     // rooms/ending.cpp: iner2 .. iner8, the window, the escape

}  // namespace wm::levels::level07
