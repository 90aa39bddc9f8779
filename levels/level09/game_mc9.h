// GameMc9: level 9, the mine, on the room kit (family C). Its tables live in tables/; its scenes
// are bound by the kit from its scene groups (scenes/scene_table.h).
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
