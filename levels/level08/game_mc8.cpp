/*
 * Joins level 8's tables and scene groups to the kit's base class, and registers a factory that
 * builds a new game object on each call.
 */
#include "levels/level08/game_mc8.h"

#include <memory>

#include "levels/level08/level08_needs.h"
#include "levels/level08/scenes/scene_table.h"
#include "levels/level08/tables/level_tables.h"
#include "shell/contract/level_registry.h"

namespace wm::levels {

GameMc8::GameMc8() : SceneTableGame(level08::levelTables(), {level08::roomScenes, level08::viewScenes}) {}

void GameMc8::resets() {
    // The kit's own reset still has to run.
    kit::GameMc::resets();
    puzzles.memory34.newGame();
}

void registerGameMc8() {
    shell::registerLevelClass("GameMc8", [] { return std::make_unique<GameMc8>(); });
    level08::registerLevel08Needs();
}

}  // namespace wm::levels
