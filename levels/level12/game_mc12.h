// GameMc12: level 12, the house and the truck, on the room kit (family A). The hub is this class:
// it hands the kit the five scene groups of scenes/scene_table.h, each a table of handlers by label.
//   rooms/      main1 .. main4 (roomScenes)
//   views/a/    zoom1 .. zoom25 but the puzzles' (viewScenesA)
//   views/b/    zoom26 .. zoom44 but the puzzles' and the truck's, and iner<n> (viewScenesB)
//   views/      puzzles/ zoom12, zoom22, zoom33 (puzzleScenes); truck/ zoom40 .. zoom42 and the
//               item close-ups there (truckScenes)
//   puzzles/    the cores of the level's own puzzles: tape recorder, twin discs, wheel arms
//   tables/     the level's rows on the kit's row types; level12_needs.cpp and level12_clues.cpp
//               what its package must hold and the clues' words
#pragma once

#include "kit/scene/scene_table.h"
#include "levels/level12/views/puzzles/puzzle_clips.h"
#include "levels/level12/puzzles/tape_recorder.h"

namespace wm::levels {

class GameMc12 : public kit::SceneTableGame<GameMc12> {
public:
    GameMc12();

    // The tape recorder's keys entered so far: kept between visits, not between games.
    level12::TapeRecorder recorder;
    // The ring slide, the wheels and arms and the twin discs, bound by their views and rooms.
    level12::Puzzles puzzles{*this};

    void resets() override;

    using kit::GameMc::enterLabel;

protected:
    bool pickupAllowed(int reg, const rt::ClipPtr& clip) override;
    void lockOpened(bool withClue) override;
};

// Makes "GameMc12" known to the shell's level registry.
void registerGameMc12();

}  // namespace wm::levels
