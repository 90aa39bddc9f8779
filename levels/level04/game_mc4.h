// GameMc4: level 4, the optics laboratory, on the room kit (family D). It has no scenes and no
// package yet; it carries what the kit asks of it: the entered tap sequence that its back arrow
// forgets.
#pragma once

#include <string>

#include "kit/game/game_mc.h"

namespace wm::levels {

class GameMc4 : public kit::GameMc {
public:
    GameMc4();

    std::string st9;  // the taps entered so far in one of its sequence puzzles

protected:
    void clearTapSequence() override { st9.clear(); }
};

// Makes "GameMc4" known to the shell's level registry.
void registerGameMc4();

}  // namespace wm::levels
