#include "levels/level06/game_mc6.h"

#include <memory>

#include "levels/level06/level06_needs.h"
#include "levels/level06/scenes/scene_groups.h"
#include "levels/level06/tables/back_frames.h"
#include "levels/level06/tables/level_tables.h"
#include "levels/level06/views/c/views_c.h"
#include "shell/contract/level_registry.h"

namespace wm::levels {

GameMc6::GameMc6() : SceneTableGame(level06::levelTables(), level06::kSceneGroupTables) {}

void GameMc6::sceneHandler(const std::string& label) {
    // every close view's back arrow, from one table, before the view's own steps
    if (const char* back = level06::backFrameOf(label)) backFrame = back;
    SceneTableGame::sceneHandler(label);
}

// The minus ball landing in the bar while its view still shows arms the view's handle.
void GameMc6::itemLanded(const std::string& takenFlag) {
    if (takenFlag == "minusball3" && thisAccess && thisAccess->currentLabel() == "zoom53") level06::midpuzz53(*this);
}

void registerGameMc6() {
    shell::registerLevelClass("GameMc6", [] { return std::make_unique<GameMc6>(); });
    level06::registerLevel06Needs();
}

}  // namespace wm::levels
