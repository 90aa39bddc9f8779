// GameMc3: level 3, the jewellery shop, on the room kit (family C). Its tables live in tables/;
// its scenes are bound through sceneHandler, group by group.
#pragma once

#include <string>

#include "kit/game/game_mc.h"
#include "levels/level03/common/puzzle_state.h"

namespace wm::levels {

class GameMc3 : public kit::GameMc {
public:
    GameMc3();

    // The puzzles' working state between clicks: never saved, and cleared for every new game.
    level03::PuzzleState puzzles;

    void resets() override;
    using kit::GameMc::enterLabel;

protected:
    void sceneHandler(const std::string& label) override;
};

// Makes "GameMc3" known to the shell's level registry.
void registerGameMc3();

}  // namespace wm::levels
