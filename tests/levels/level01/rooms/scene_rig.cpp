#include "tests/levels/level01/rooms/scene_rig.h"

#include <algorithm>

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
            if (label == e.label) return e.handler(g);
}

}  // namespace

SceneRig::SceneRig() {
    package = scenesTestPackage();
    sound.addPackage(package);
}

void SceneRig::continueAt(const std::string& label, std::initializer_list<const char*> flags,
                          std::initializer_list<int> items) {
    rt::amf::Value v = rt::amf::Value::object();
    v.set("saved", "saved");
    v.set("labelname", label);
    for (const char* f : flags) v.set(f, true);
    int k = 1;
    for (int item : items)
        v.set("inven" + std::to_string(k++),
              rt::amf::Value::array({true, true, item, "i" + std::to_string(item)}));
    writeSave(v);
    open();
    spy->onScene = runSceneHandler;
    continueGame();
}

void SceneRig::drag(int slot, const std::string& path) {
    loop.pointerDown(centre(game->slotClip(slot)));
    const rt::Point p = centre(at(path));
    moveTo(p);
    up(p);
}

int SceneRig::slotOf(int picture) const {
    for (int k = 1; k <= kit::InventoryBar::kSlots; ++k) {
        const auto& s = game->bar().slot(k);
        if (s.placed && s.visible && s.frame == picture) return k;
    }
    return 0;
}

int SceneRig::count(const std::string& sound) const {
    const std::vector<std::string> played = playedSounds();
    return static_cast<int>(std::count(played.begin(), played.end(), sound));
}

}  // namespace wm::test
