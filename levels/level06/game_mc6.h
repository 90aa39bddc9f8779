// GameMc6: level 6, the garage, on the room kit (family B). Its tables live in tables/; its scenes
// are bound by the kit from its scene groups (scenes/scene_groups.h).
#pragma once

#include "kit/scene/scene_table.h"
#include "levels/level06/puzzles/puzzles.h"
#include "levels/level06/scenes/scene_state.h"

namespace wm::levels {

class GameMc6 : public kit::SceneTableGame<GameMc6> {
public:
    GameMc6();

    // What the scenes keep between their handlers' runs: the puzzles' working fields.
    level06::SceneState scenes;
    level06::Puzzles puzzles{*this};

    using kit::GameMc::enterLabel;

protected:
    void sceneHandler(const std::string& label) override;
    void itemLanded(const std::string& takenFlag) override;
};

// Makes "GameMc6" known to the shell's level registry.
void registerGameMc6();

}  // namespace wm::levels
