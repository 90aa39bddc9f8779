#include "levels/level03/game_mc3.h"

#include <memory>

#include "levels/level03/level03_needs.h"
#include "levels/level03/scenes/scene_table.h"
#include "levels/level03/tables/level_tables.h"
#include "shell/contract/level_registry.h"

namespace wm::levels {

GameMc3::GameMc3() : kit::GameMc(level03::levelTables()) {}

// A half-made entry or the cell a slide moved from last belongs to the game it was made in.
void GameMc3::resets() {
    kit::GameMc::resets();
    puzzles = {};
}

void GameMc3::sceneHandler(const std::string& label) {
    for (auto group : {level03::roomScenes, level03::viewScenes1, level03::viewScenes2, level03::closeUpScenes})
        for (const level03::SceneEntry& e : group())
            if (label == e.label) return e.handler(*this);
    for (auto rows : {level03::viewRows1, level03::viewRows2, level03::closeUpRows})
        if (const level03::ViewRow* v = level03::viewRow(rows(), label.c_str())) return level03::enterView(*this, *v);
}

void registerGameMc3() {
    shell::registerLevelClass("GameMc3", [] { return std::make_unique<GameMc3>(); });
    level03::registerLevel03Needs();
}

}  // namespace wm::levels
