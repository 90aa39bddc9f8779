// GameMc2: level 2, the bank, on the room kit (family B). The hub is this class: it hands the kit
// the four scene groups of scenes/scene_table.h, each a table of handlers by label.
//   rooms/      main1 .. main12 and the item close-ups iner1 .. iner11 (roomScenes)
//   views/a/    zoom1 .. zoom22 (viewScenesA); views/b/ zoom23 .. zoom44 (viewScenesB)
//   views/c/    zoom45 .. zoom67 and the escape, zoom61 (viewScenesC)
//   common/     what the groups share: clip steps, lock views, the puzzles' bindings
//   tables/     the level's rows on the kit's row types; level02_needs.cpp and level02_clues.cpp
//               what its package must hold and the clues' words
#pragma once

#include "kit/scene/scene_table.h"
#include "levels/level02/rooms/rooms.h"
#include "levels/level02/common/puzzles.h"

namespace wm::levels {

class GameMc2 : public kit::SceneTableGame<GameMc2> {
public:
    GameMc2();

    // What each scene group keeps between its handlers' runs.
    level02::Rooms rooms;
    level02::Puzzles puzzles{*this};

    using kit::GameMc::enterLabel;
};

// Makes "GameMc2" known to the shell's level registry.
void registerGameMc2();

}  // namespace wm::levels
