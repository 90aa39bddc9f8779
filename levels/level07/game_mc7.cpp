/*
 * Builds level 7 by handing the table-driven base its tables and four scene groups, and registers
 * the class by name.
 */
#include "levels/level07/game_mc7.h"

#include <memory>

#include "levels/level07/level07_needs.h"
#include "levels/level07/scenes/scene_table.h"
#include "levels/level07/tables/level_tables.h"
#include "shell/contract/level_registry.h"

namespace wm::levels {

GameMc7::GameMc7()
    : SceneTableGame(level07::levelTables(),
                     {level07::roomScenes, level07::viewScenes, level07::puzzleScenes, level07::endScenes}) {}

void GameMc7::resetFun2() { puzzles.drawing13.forget(*this); }

void registerGameMc7() {
    // The registry gets a factory, so each call makes a fresh game with its own puzzle state.
    shell::registerLevelClass("GameMc7", [] { return std::make_unique<GameMc7>(); });
    level07::registerLevel07Needs();
}

}  // namespace wm::levels
