// GameMc8: level 8, the room of toys left by flight, on the room kit (family C). Its tables live in
// tables/; its scenes are bound by the kit from its scene groups (scenes/scene_table.h).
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
