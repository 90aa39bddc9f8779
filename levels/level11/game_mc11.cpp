#include "levels/level11/game_mc11.h"

#include <memory>

#include "levels/level11/close_ups/close_ups.h"
#include "levels/level11/views/garage/garage_views.h"
#include "levels/level11/level11_needs.h"
#include "levels/level11/views/office/office_views.h"
#include "levels/level11/puzzles/hex_and_slides.h"
#include "levels/level11/puzzles/wheel_and_grid.h"
#include "levels/level11/scenes/scene_table.h"
#include "levels/level11/views/store/store_views.h"
#include "levels/level11/tables/level_tables.h"
#include "levels/level11/views/yard/yard_views.h"
#include "shell/contract/level_registry.h"

namespace wm::levels {

GameMc11::GameMc11() : SceneTableGame(level11::levelTables(), {level11::roomScenes, level11::yardViewScenes, level11::garageViewScenes, level11::officeViewScenes, level11::closeUpScenes, level11::storeViewScenes,
                                                          level11::hexAndSlideScenes,
                                                          level11::wheelAndGridScenes}) {}

void registerGameMc11() {
    shell::registerLevelClass("GameMc11", [] { return std::make_unique<GameMc11>(); });
    level11::registerLevel11Needs();
}

}  // namespace wm::levels
