/*
 * Joins level 10's tables and four scene groups to the kit's scene game, and registers the class
 * and its package needs.
 */
#include "levels/level10/game_mc10.h"

#include <memory>

#include "levels/level10/level10_needs.h"
#include "levels/level10/scenes/scene_table.h"
#include "levels/level10/tables/back_frames.h"
#include "levels/level10/tables/level_tables.h"
#include "shell/contract/level_registry.h"

namespace wm::levels {

GameMc10::GameMc10()
    : SceneTableGame(level10::levelTables(),
                     {level10::roomScenes, level10::viewScenesA, level10::viewScenesB, level10::viewScenesC}) {}

void GameMc10::sceneHandler(const std::string& label) {
    // A label with no row leaves backFrame as it was.
    if (const char* back = level10::backFrameOf(label.c_str())) backFrame = back;
    SceneTableGame::sceneHandler(label);
}

void registerGameMc10() {
    shell::registerLevelClass("GameMc10", [] { return std::make_unique<GameMc10>(); });
    level10::registerLevel10Needs();
}

}  // namespace wm::levels
