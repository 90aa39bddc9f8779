/*
 * Hands the kit level 2's tables and scene groups, and registers the class by name together with
 * its package needs.
 */
#include "levels/level02/game_mc2.h"

#include <memory>

#include "levels/level02/level02_needs.h"
#include "levels/level02/scenes/scene_table.h"
#include "levels/level02/tables/level_tables.h"
#include "shell/contract/level_registry.h"

namespace wm::levels {

GameMc2::GameMc2()
    : SceneTableGame(level02::levelTables(),
                     {level02::roomScenes, level02::viewScenesA, level02::viewScenesB, level02::viewScenesC}) {}

void registerGameMc2() {
    // Each call builds a new object, so room and puzzle state starts afresh.
    shell::registerLevelClass("GameMc2", [] { return std::make_unique<GameMc2>(); });
    level02::registerLevel02Needs();
}

}  // namespace wm::levels
