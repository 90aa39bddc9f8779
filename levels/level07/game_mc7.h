// GameMc7: level 7, the treasure room, on the room kit (family D). The hub is this class: it hands
// the kit the four scene groups of scenes/scene_table.h, each a table of handlers by label.
//   rooms/      main1 .. main12 (roomScenes, rooms.cpp); iner2 .. iner8, the window zoom51 and the
//               escape (endScenes, ending.cpp)
//   views/      the close views of locks, sockets and clues, zoom1 .. zoom50 but the puzzles' (viewScenes)
//   puzzles/    zoom3, 10, 13, 22, 28, 34, 37, 39, 44, 46, 48: the larger puzzles (puzzleScenes)
//   tables/     the level's rows on the kit's row types; level07_needs.cpp and level07_clues.cpp
//               what its package must hold and the clues' words
#pragma once

#include "kit/scene/scene_table.h"
#include "levels/level07/puzzles/puzzles.h"

namespace wm::levels {

class GameMc7 : public kit::SceneTableGame<GameMc7> {
public:
    GameMc7();

    level07::Puzzles puzzles{*this};

    using kit::GameMc::enterLabel;
    // The line drawing of zoom13 forgets its chain ends and is wiped: the back arrow, every press
    // on a slot, a solve.
    void resetFun2() override;
};

// Makes "GameMc7" known to the shell's level registry.
void registerGameMc7();

}  // namespace wm::levels
