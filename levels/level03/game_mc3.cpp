#include "levels/level03/game_mc3.h"

#include <memory>

#include "levels/level03/level03_needs.h"
#include "levels/level03/scenes/scene_table.h"
#include "levels/level03/tables/level_tables.h"
#include "shell/contract/level_registry.h"

namespace wm::levels {

GameMc3::GameMc3()
    : SceneTableGame(level03::levelTables(),
                     {level03::roomScenes, level03::viewScenes1, level03::viewScenes2, level03::closeUpScenes}) {}

// A half-made entry or the cell a slide moved from last belongs to the game it was made in.
void GameMc3::resets() {
    kit::GameMc::resets();
    puzzles.sequence55.forget();
    puzzles.slide50.forget();
}

void registerGameMc3() {
    shell::registerLevelClass("GameMc3", [] { return std::make_unique<GameMc3>(); });
    level03::registerLevel03Needs();
}

}  // namespace wm::levels
