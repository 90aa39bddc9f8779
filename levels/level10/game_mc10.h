// GameMc10: level 10, the house of six rooms, on the room kit (family B). The hub is this class: it
// hands the kit the four scene groups of scenes/scene_table.h, each a table of handlers by label.
//   rooms/      main1 .. main12 and the item close-ups iner1 .. iner11 (roomScenes)
//   views/a/    zoom1 .. zoom15 (viewScenesA); views/b/ zoom16 .. zoom33 (viewScenesB)
//   views/c/    zoom34 .. zoom67 (viewScenesC)
//   common/     what the groups share: lock views, own steps, slot filling, the puzzles' bindings
//   tables/     the level's rows on the kit's row types; level10_needs.cpp and level10_clues.cpp
//               what its package must hold and the clues' words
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
    // Every close view's back arrow leads where tables/back_frames says, set before its handler.
    void sceneHandler(const std::string& label) override;
};

// Makes "GameMc10" known to the shell's level registry.
void registerGameMc10();

}  // namespace wm::levels
