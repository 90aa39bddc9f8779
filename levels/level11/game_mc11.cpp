/*
 * Hands level 11's tables and scene handlers to the kit, sets where the back arrow leads as a
 * scene opens, and registers the level's factory together with its package needs.
 */
#include "levels/level11/game_mc11.h"

#include <memory>

#include "levels/level11/level11_needs.h"
#include "levels/level11/scenes/scene_table.h"
#include "levels/level11/tables/back_rooms.h"
#include "levels/level11/tables/level_tables.h"
#include "shell/contract/level_registry.h"

namespace wm::levels {

GameMc11::GameMc11()
    : SceneTableGame(level11::levelTables(),
                     {level11::roomScenes, level11::yardViewScenes, level11::garageViewScenes,
                      level11::officeViewScenes, level11::closeUpScenes, level11::storeViewScenes,
                      level11::puzzleScenes}) {}

void GameMc11::sceneHandler(const std::string& label) {
    // A label with no back room gives null and leaves backFrame as it was; the handler run next
    // may overwrite it, as zoom50Handler does with "main5".
    if (const char* room = level11::backRoomOf(label)) backFrame = room;
    SceneTableGame::sceneHandler(label);
}

void registerGameMc11() {
    shell::registerLevelClass("GameMc11", [] { return std::make_unique<GameMc11>(); });
    level11::registerLevel11Needs();
}

}  // namespace wm::levels
