#include "levels/level09/game_mc9.h"

#include <memory>

#include "levels/level09/level09_needs.h"
#include "levels/level09/scenes/scene_table.h"
#include "levels/level09/tables/level_tables.h"
#include "shell/contract/level_registry.h"

namespace wm::levels {

GameMc9::GameMc9()
    : SceneTableGame(level09::levelTables(),
                     {level09::roomScenes, level09::viewScenes1, level09::viewScenes2, level09::closeUpScenes}),
      drawing(level09::drawingPaths()) {}

void GameMc9::init(rt::ClipPtr levelClip, shell::ShellServices& shell) {
    GameMc::init(levelClip, shell);
    // The drawing lives only while its view shows: Home mid-drawing must not leave a path that the
    // next showing would go on from.
    if (thisAccess)
        thisAccess->addEventListener(rt::EventType::Removed, this, "forgetDrawing", [this](rt::Event&) { resetFun1(); });
}

rt::ClipPtr GameMc9::line() {
    rt::ClipPtr layer = drawingLayer("line");
    line_ = layer;
    return layer;
}

void GameMc9::resetFun1() {
    drawing.reset();
    if (rt::ClipPtr layer = line_.lock()) layer->graphics().clear();
}

void registerGameMc9() {
    shell::registerLevelClass("GameMc9", [] { return std::make_unique<GameMc9>(); });
    level09::registerLevel09Needs();
}

}  // namespace wm::levels
