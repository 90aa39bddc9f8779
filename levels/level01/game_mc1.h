// GameMc1: level 1 on the room kit (family A). The hub is this class: it hands the kit the four
// scene groups of scenes/scene_table.h, each a table of handlers by label.
//   rooms/      main1 .. main12 (roomScenes): doors, entry steps, the rooms' clips and text boxes
//   views/a/    zoom1 .. zoom33 (closeViewScenes1); views/b/ zoom34 .. zoom67 (closeViewScenes2)
//   close_ups/  iner1 .. iner13 and zoom64, the final gate, the escape (itemCloseUpScenes)
//   puzzles/    the puzzles' rows and controls; scenes/ also binds them (puzzle_binding.h)
//   tables/     the level's rows on the kit's row types; level01_needs.cpp and level01_clues.cpp
//               what its package must hold and the clues' words; common/ the groups' need parts
#pragma once

#include "kit/scene/scene_table.h"
#include "levels/level01/views/a/views_a.h"
#include "levels/level01/scenes/puzzle_binding.h"

namespace wm::levels {

class GameMc1 : public kit::SceneTableGame<GameMc1> {
public:
    GameMc1();

    // What the close views keep between their handlers' runs (the counter's presses); the other
    // groups keep nothing: they rebuild their clips from the progress flags.
    level01::CloseViews1 views1;
    // The ring puzzle, colour sequence and sliding tiles, bound by the close views that show them
    // and by the rooms' copies (views/b/close_view_entry.cpp).
    level01::Puzzles puzzles{*this};

    // Level code reaches the kit's own steps through these (the kit keeps them protected).
    using kit::GameMc::enterLabel;

protected:
    void lockOpened(bool withClue) override;
};

// Makes "GameMc1" known to the shell's level registry.
void registerGameMc1();

}  // namespace wm::levels
