// GameMc3: level 3, the jewellery shop, on the room kit (family C). The hub is this class: it hands
// the kit the four scene groups of scenes/scene_table.h, each a table of handlers by label.
//   rooms/      main1 .. main7 and the escape (roomScenes)
//   views/a/    zoom1 .. zoom28 (viewScenes1); views/b/ zoom29 .. zoom60 (viewScenes2)
//   close_ups/  iner1 .. iner18 (closeUpScenes)
//   common/     what the groups share: the code locks' bindings, stateful rows, steps, the puzzles
//   tables/     the level's rows on the kit's row types; level03_needs.cpp and level03_clues.cpp
//               what its package must hold and the clues' words
#pragma once

#include <string>

#include "kit/scene/scene_table.h"
#include "levels/level03/common/puzzles.h"

namespace wm::levels {

class GameMc3 : public kit::SceneTableGame<GameMc3> {
public:
    GameMc3();

    level03::Puzzles puzzles{*this};  // on the kit's engines

    void resets() override;
    using kit::GameMc::enterLabel;
};

// Makes "GameMc3" known to the shell's level registry.
void registerGameMc3();

}  // namespace wm::levels
