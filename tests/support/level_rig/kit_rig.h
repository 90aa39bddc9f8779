// Level 1's class on a small test package, on virtual time, with a fake shell that writes down
// what the level asks of it and removes the level the way the shell does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "levels/level01/game_mc1.h"
#include "tests/support/level_rig/level_rig.h"

namespace wm::test {

// What a test's scene handlers do, and which ran.
struct SceneSpy {
    std::function<void(kit::GameMc&, const std::string&)> onScene;
    std::vector<std::string> scenes;  // in order
};

// GameMc1 with a test's scene handlers.
class TestGameMc1 : public levels::GameMc1 {
public:
    SceneSpy spy;

protected:
    void sceneHandler(const std::string& label) override {
        spy.scenes.push_back(label);
        if (spy.onScene) spy.onScene(*this, label);
    }
};

// A kit level of another number (and so another family's forms) on level 1's tables and package.
class TestLevel : public kit::GameMc {
public:
    explicit TestLevel(int level);
    SceneSpy spy;

protected:
    void sceneHandler(const std::string& label) override {
        spy.scenes.push_back(label);
        if (spy.onScene) spy.onScene(*this, label);
    }

private:
    static kit::LevelTables tablesFor(int level);
};

class KitRig : public LevelRig {
public:
    explicit KitRig(int saveLevel = 1);  // whose save file the rig writes and reads

    // Makes the level clip, binds the level class to it and shows it from "add", as the shell
    // does on the first opening. Level 1 is GameMc1; any other number a TestLevel.
    void open(int level = 1);
    void reopen();  // shown again after Home: same clip, same object

    SceneSpy* spy = nullptr;
};

}  // namespace wm::test
