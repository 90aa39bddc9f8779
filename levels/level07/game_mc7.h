// GameMc7: level 7, the treasure room, on the room kit (family D). Its tables live in tables/; its
// scenes are bound by the kit from its scene groups (scenes/scene_table.h).
#pragma once

#include "kit/scene/scene_table.h"
#include "levels/level07/puzzles/puzzles.h"

namespace wm::levels {

class GameMc7 : public kit::SceneTableGame<GameMc7> {
public:
    GameMc7();

    level07::Puzzles puzzles{*this};

    using kit::GameMc::enterLabel;
    // The line drawing of zoom13 forgets its chain ends and is wiped: the back arrow, every press
    // on a slot, a solve.
    void resetFun2() override;
};

// Makes "GameMc7" known to the shell's level registry.
void registerGameMc7();

}  // namespace wm::levels
