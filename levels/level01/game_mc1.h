// GameMc1: level 1 on the room kit (family A). Its tables live in tables/; its scenes are bound
// through sceneHandler.
#pragma once

#include "kit/game/game_mc.h"

namespace wm::levels {

class GameMc1 : public kit::GameMc {
public:
    GameMc1();

protected:
    void lockOpened(bool withClue) override;
};

// Makes "GameMc1" known to the shell's level registry.
void registerGameMc1();

}  // namespace wm::levels
