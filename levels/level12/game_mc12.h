// GameMc12: level 12, the house and the truck, on the room kit (family A). Its tables live in
// tables/, its puzzle cores in puzzles/; its scenes are bound through sceneHandler.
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
