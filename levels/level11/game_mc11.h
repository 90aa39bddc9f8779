// GameMc11: level 11, the truck yard and garage, on the room kit (family D, with the one-tap
// opener and the dial click after the step). Its tables live in tables/; its scenes are not built
// yet, so every label it binds only records the resume point.
#pragma once

#include "kit/game/game_mc.h"

namespace wm::levels {

class GameMc11 : public kit::GameMc {
public:
    GameMc11();
};

// Makes "GameMc11" known to the shell's level registry.
void registerGameMc11();

}  // namespace wm::levels
