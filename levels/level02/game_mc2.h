// GameMc2: level 2, the bank, on the room kit (family B). Its tables live in tables/; its scenes
// are bound through sceneHandler.
#pragma once

#include "kit/game/game_mc.h"
#include "levels/level02/rooms/rooms.h"
#include "levels/level02/common/puzzles.h"

namespace wm::levels {

class GameMc2 : public kit::GameMc {
public:
    GameMc2();

    // What each scene group keeps between its handlers' runs.
    level02::Rooms rooms;
    level02::Puzzles puzzles{*this};

    using kit::GameMc::enterLabel;

protected:
    void sceneHandler(const std::string& label) override;
};

// Makes "GameMc2" known to the shell's level registry.
void registerGameMc2();

}  // namespace wm::levels
