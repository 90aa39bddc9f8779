// Marks which scene and which game a late step was armed in. Every arrival of the level clip at one
// of its labels starts a new scene; "start", "game" and "cong" also start a new game. A step armed
// in one scene and run after the player has left it acts on nothing.
#pragma once

#include <cstdint>

namespace wm::kit {

// Scene: the step belongs to the scene it was armed in (the usual case: a sound, a clip moving on,
// a lock lifted, a pick-up landing). Game: the step moves between scenes and runs wherever the
// player is, as long as it is still the same game.
enum class StepScope { Scene, Game };

class SceneToken {
public:
    struct Mark {
        uint64_t scene = 0;
        uint64_t game = 0;
    };

    void newScene() { ++scene_; }
    void newGame() {
        ++game_;
        ++scene_;
    }
    Mark mark() const { return {scene_, game_}; }
    bool holds(const Mark& m, StepScope scope) const {
        return scope == StepScope::Scene ? m.scene == scene_ && m.game == game_ : m.game == game_;
    }

private:
    uint64_t scene_ = 0;
    uint64_t game_ = 0;
};

}  // namespace wm::kit
