// GameMc2: level 2, the bank, on the room kit (family B). Its tables live in tables/; its scenes
// are bound by the kit from its scene groups (scenes/scene_table.h).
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
