// GameMc3: level 3, the jewellery shop, on the room kit (family C). Its tables live in tables/;
// its scenes are bound by the kit from its scene groups (scenes/scene_table.h).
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
