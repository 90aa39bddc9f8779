// GameMc9: level 9, the mine, on the room kit (family C). The hub is this class: it hands the kit
// the four scene groups of scenes/scene_table.h, each a table of handlers by label.
//   rooms/      main1 .. main5 and the escape (roomScenes); the rooms' copies of close views' clips
//   views/a/    zoom1 .. zoom23 (viewScenes1); views/b/ zoom24 .. zoom51 (viewScenes2)
//   close_ups/  iner1 .. iner7 (closeUpScenes)
//   common/     what the groups share: the puzzles' bindings, steps, the trolley and the wire box
//   tables/     the level's rows on the kit's row types; level09_needs.cpp and level09_clues.cpp
//               what its package must hold and the clues' words
#pragma once

#include <string>

#include "kit/puzzles/one_stroke.h"
#include "kit/scene/scene_table.h"
#include "levels/level09/common/puzzles.h"

namespace wm::levels {

class GameMc9 : public kit::SceneTableGame<GameMc9> {
public:
    GameMc9();

    // The one-stroke drawing of zoom6: the path drawn so far (nm) and the point it ends at.
    kit::OneStroke drawing;

    // The token path, the pair matching and the photo swap of rooms 3 and 4.
    level09::Puzzles puzzles{*this};

    // The drawing's layer, on top of the stage.
    rt::ClipPtr line();

    using kit::GameMc::enterLabel;

    // Binds the level clip; the drawing is forgotten whenever that clip leaves the screen.
    void init(rt::ClipPtr levelClip, shell::ShellServices& shell) override;

    // The back arrow and every slot press forget a half-drawn path and erase its strokes.
    void resetFun1() override;

private:
    rt::WeakClip line_;  // made when the drawing is first armed
};

// Makes "GameMc9" known to the shell's level registry.
void registerGameMc9();

}  // namespace wm::levels
