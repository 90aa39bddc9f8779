// GameMc1: level 1 on the room kit (family A). The hub is this class: it hands the kit the four
// scene groups of scenes/scene_table.h, each a table of handlers by label.
//   rooms/      main1 .. main12 (roomScenes): doors, entry steps, the rooms' clips and text boxes
//   views/a/    zoom1 .. zoom33 (closeViewScenes1); views/b/ zoom34 .. zoom67 (closeViewScenes2)
//   close_ups/  iner1 .. iner13 and zoom64, the final gate, the escape (itemCloseUpScenes)
//   puzzles/    the puzzles' rows and controls; scenes/ also binds them (puzzle_binding.h)
//   tables/     the level's rows on the kit's row types; level01_needs.cpp and level01_clues.cpp
//               what its package must hold and the clues' words
#pragma once

#include "kit/scene/scene_table.h"
#include "levels/level01/views/a/views_a.h"
#include "levels/level01/views/b/views_b.h"
#include "levels/level01/close_ups/close_ups.h"
#include "levels/level01/scenes/puzzle_binding.h"
#include "levels/level01/rooms/rooms.h"

namespace wm::levels {

class GameMc1 : public kit::SceneTableGame<GameMc1> {
public:
    GameMc1();

    // What each scene group keeps between its handlers' runs.
    level01::Rooms rooms;
    level01::CloseViews1 views1;
    level01::CloseViews2 views2;
    level01::ItemCloseUps closeUps;
    // The ring puzzle, colour sequence and sliding tiles, bound by the views that show them:
    // zoom34Handler and main6Handler call puzzles.ring.bind(clip, closeView) and so on.
    level01::Puzzles puzzles{*this};

    // Level code reaches the kit's own steps through these (the kit keeps them protected).
    using kit::GameMc::enterLabel;

protected:
    void lockOpened(bool withClue) override;
};

// Makes "GameMc1" known to the shell's level registry.
void registerGameMc1();

}  // namespace wm::levels
