// GameMc5: level 5, the house by the waterfall, on the room kit (family A). It has no scenes and
// no package yet; it carries what the kit asks of it: the waterfall loop that follows a move, and
// the countdown display that a game start shows only once its countdown has begun.
#pragma once

#include "kit/game/game_mc.h"

namespace wm::levels {

class GameMc5 : public kit::GameMc {
public:
    GameMc5();

    bool timerfunG_Call = false;  // the last lock's countdown has started (none can start yet)

protected:
    void WaterfallSoundinit() override;
    void gameStarted() override;
};

// Makes "GameMc5" known to the shell's level registry.
void registerGameMc5();

}  // namespace wm::levels
