// GameMc8: level 8, the room of toys left by flight, on the room kit (family C). The hub is this
// class: it hands the kit the two scene groups of scenes/scene_table.h, each a table of handlers
// by label.
//   rooms/      main1 .. main5, the bow and the flight (roomScenes); the rooms' thumbnails
//   common/     the close views and item close-ups by their view clips' rows (viewScenes), the
//               puzzles' bindings, steps
//   views/a/, views/b/, close_ups/  the own steps of the views from main1 and main2, main3 and
//               main4, and of the item close-ups
//   tables/     the level's rows on the kit's row types; level08_needs.cpp and level08_clues.cpp
//               what its package must hold and the clues' words
#pragma once

#include "kit/scene/scene_table.h"
#include "levels/level08/common/puzzles.h"

namespace wm::levels {

class GameMc8 : public kit::SceneTableGame<GameMc8> {
public:
    GameMc8();

    // A new game forgets what the puzzles hold in memory only (the memory's pairs found).
    void resets() override;

    level08::Puzzles puzzles{*this};

    using kit::GameMc::enterLabel;
};

// Makes "GameMc8" known to the shell's level registry.
void registerGameMc8();

}  // namespace wm::levels
