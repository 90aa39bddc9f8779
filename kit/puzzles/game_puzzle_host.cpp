/*
 * Passes puzzle requests on to one level object, so puzzle code can work against PuzzleHost alone.
 * Flags, sounds, rewards and timed steps go to the game itself; tweens and skips go to the
 * platform and shell services it gives out. The adapter keeps no state beyond its reference, so
 * whatever a puzzle sets through it is the game's own state.
 */
#include "kit/puzzles/game_puzzle_host.h"

#include <cstdio>

#include "kit/game/game_mc.h"
#include "kit/scene/clip_steps.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::kit {

rt::ClipPtr GamePuzzleHost::levelClip() const { return game_.thisAccess; }
rt::Tweens& GamePuzzleHost::tweens() { return game_.platform().tweens; }
void GamePuzzleHost::enablefalse() { game_.enablefalse(); }
void GamePuzzleHost::enabletrue() { game_.enabletrue(); }
void GamePuzzleHost::playsound(const std::string& name) { game_.playsound(name); }
bool GamePuzzleHost::flag(const std::string& name) const { return game_.flag(name); }
void GamePuzzleHost::setFlag(const std::string& name) { game_.setFlag(name); }
void GamePuzzleHost::visiblefalse(int picture) { game_.visiblefalse(picture); }

void GamePuzzleHost::offerReward(const rt::ClipPtr& child, int picture, const std::string& takenFlag, int reg) {
    game_.offerReward(child, picture, takenFlag, reg);
}

void GamePuzzleHost::playFromStage(const rt::ClipPtr& clip, const std::string& stage) {
    game_.playFromStage(clip, stage);
}

// The kit:: qualifier is needed: inside this class a bare goToRoom names this method, which takes
// no game.
void GamePuzzleHost::goToRoom(const char* label) { kit::goToRoom(game_, label); }

void GamePuzzleHost::skipcallfunction(const std::function<void()>& finish, const std::string& key) {
    game_.shell().skipcallfunction(finish, key);
}

void GamePuzzleHost::later(int ms, std::function<void()> step, StepScope scope) {
    game_.later(ms, std::move(step), scope);
}

std::function<void()> GamePuzzleHost::inThisScene(std::function<void()> step, std::function<void()> dropped) {
    return game_.inThisScene(std::move(step), std::move(dropped));
}

void GamePuzzleHost::warn(const std::string& message) {
    // On level 3 the message "no clip x to bind" becomes "GameMc3: no clip x to bind".
    const std::string line = "GameMc" + std::to_string(game_.level()) + ": " + message;
    // log is optional; without one the warning still reaches stderr.
    if (game_.log)
        game_.log(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace wm::kit
