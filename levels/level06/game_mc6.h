// GameMc6: level 6, the garage, on the room kit (family B). The hub is this class: it hands the kit
// the six scene groups of scenes/scene_groups.h (their package needs in scene_needs.h, what a
// visit keeps in scene_state.h) and sets each close view's back arrow before its handler.
//   rooms/      main1 .. main12 (roomScenes); views/empty/ the views without content (emptyViewScenes)
//   views/a/    zoom1 .. zoom32; views/b/ zoom33 .. zoom47; views/c/ zoom48 .. zoom58 (viewScenes1 .. 3)
//   close_ups/  iner1 .. iner11 (closeUpScenes)
//   puzzles/    the puzzles' logic (ball maze, logic gates) and rows; common/ locks and steps
//   tables/     the level's rows on the kit's row types; level06_needs.cpp and level06_clues.cpp
//               what its package must hold and the clues' words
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
