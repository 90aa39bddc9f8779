// GameMc8: level 8, the room of toys left by flight, on the room kit (family C). The hub is this
// class: it hands the kit the four scene groups of scenes/scene_table.h, each a table of handlers
// by label.
//   rooms/      main1 .. main5, the bow and the flight (roomScenes); the rooms' thumbnails
//   views/a/    zoom1 .. zoom20 (viewScenes1); views/b/ zoom23 .. zoom40 (viewScenes2)
//   close_ups/  iner1 .. iner10 (closeUpScenes)
//   common/     what the groups share: the puzzles' bindings, steps, view clips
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
