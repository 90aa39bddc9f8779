/*
 * Passes each call a puzzle makes on its host to the level held by reference, so the puzzles
 * depend on the PuzzleHost interface alone. The adapter keeps no state of its own: flags, input
 * lock and delayed steps stay with the level, which must outlive it.
 */
#include "levels/level01/puzzle_binding/level_puzzle_host.h"

#include "kit/scene/stateful_views.h"
#include "levels/level01/game_mc1.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level01 {

rt::ClipPtr LevelPuzzleHost::levelClip() const { return level_.thisAccess; }
rt::Tweens& LevelPuzzleHost::tweens() { return level_.platform().tweens; }
void LevelPuzzleHost::enablefalse() { level_.enablefalse(); }
void LevelPuzzleHost::enabletrue() { level_.enabletrue(); }
void LevelPuzzleHost::playsound(const std::string& name) { level_.playsound(name); }
bool LevelPuzzleHost::flag(const std::string& name) const { return level_.flag(name); }
void LevelPuzzleHost::setFlag(const std::string& name) { level_.setFlag(name); }
void LevelPuzzleHost::visiblefalse(int picture) { level_.visiblefalse(picture); }

void LevelPuzzleHost::offerReward(const rt::ClipPtr& clip, int picture, const std::string& takenFlag) {
    // The child name is fixed to "oc" for all puzzles. takenFlag goes in as a raw pointer that is
    // good only while the caller's string lives.
    kit::offerReward(level_, clip, {.child = "oc", .picture = picture, .takenFlag = takenFlag.c_str()});
}

void LevelPuzzleHost::skipcallfunction(const std::function<void()>& finish, const std::string& key) {
    level_.shell().skipcallfunction(finish, key);
}

void LevelPuzzleHost::later(int ms, std::function<void()> step) {
    // The Scene scope is what ties the step to the current scene, as PuzzleHost promises for
    // later.
    level_.later(ms, std::move(step), kit::StepScope::Scene);
}

std::function<void()> LevelPuzzleHost::inThisScene(std::function<void()> step, std::function<void()> dropped) {
    return level_.inThisScene(std::move(step), std::move(dropped));
}

}  // namespace wm::levels::level01
