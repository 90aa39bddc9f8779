// GameMc10: level 10, the house of six rooms, on the room kit (family B). Its tables live in
// tables/; its scenes are bound by the kit from its scene groups (scenes/scene_table.h).
#pragma once

#include "kit/scene/scene_table.h"
#include "levels/level10/common/puzzles.h"
#include "levels/level10/common/view_state.h"

namespace wm::levels {

class GameMc10 : public kit::SceneTableGame<GameMc10> {
public:
    GameMc10();

    // What the scene groups keep between their handlers' runs.
    level10::Puzzles puzzles{*this};
    level10::ViewState views;

    using kit::GameMc::enterLabel;

protected:
    void gameStarted() override { views.reset(); }
};

// Makes "GameMc10" known to the shell's level registry.
void registerGameMc10();

}  // namespace wm::levels
