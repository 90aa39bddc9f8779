/*
 * Puts level 1's own scene handlers behind the kit rig: a scene's label is looked up in four
 * handler tables in turn, and the first match runs and ends the search.
 */
#include "tests/levels/level01/rooms/scene_rig.h"

#include "levels/level01/scenes/scene_table.h"
#include "tests/levels/level01/rooms/scenes_package.h"

namespace wm::test {

namespace {

// What GameMc1 does with a label: each group's table in turn.
void runSceneHandler(kit::GameMc& game, const std::string& label) {
    using namespace levels::level01;
    auto& g = static_cast<levels::GameMc1&>(game);
    for (auto group : {roomScenes, closeViewScenes1, closeViewScenes2, itemCloseUpScenes})
        for (const SceneEntry& e : group())
            if (label == e.label) return e.run(g);
}

}  // namespace

SceneRig::SceneRig() { usePackage(scenesTestPackage()); }

void SceneRig::continueAt(const std::string& label, std::initializer_list<const char*> flags,
                          std::initializer_list<int> items) {
    // The save goes in before open(), and the scene hook before continueGame(), so the view being
    // continued gets its handler.
    writeSave(savedGame(label, {flags.begin(), flags.end()}, items));
    open();
    spy->onScene = runSceneHandler;
    continueGame();
}

}  // namespace wm::test
