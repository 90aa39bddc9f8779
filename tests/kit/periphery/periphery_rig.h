// The play screen's parts on a small package and virtual time: PeripheryRig drives them through a
// stand-in for the level class object (FakeHost); GameRig through a real level class object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/game/game_mc.h"
#include "kit/host/play_host.h"
#include "kit/sound_panel/sound_panel.h"
#include "shell/contract/level.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"
#include "tests/support/platform_rig/platform_rig.h"
#include "tests/support/platform_rig/recording_shell.h"
#include "tests/support/clip_at/clip_at.h"

namespace wm::test {

class FakeHost : public kit::PlayHost {
public:
    FakeHost(int level, shell::ShellServices& shell) : level_(level), shell_(shell) {}

    int levelNumber() const override { return level_; }
    rt::ClipPtr levelClip() const override { return clip; }
    rt::ClipPtr child(const std::string& path) const override { return clip ? clip->find(path) : nullptr; }
    shell::LevelClipState& levelClipState() override { return state; }
    shell::ShellServices& shellServices() override { return shell_; }
    shell::PlatformServices& platformServices() override { return shell_.platform(); }
    rt::amf::Value& saveObject() override { return sharedobj; }
    double& volume() override { return volumse; }
    bool& musicOn() override { return bgsoundon; }
    bool& effectsOn() override { return effctsound; }
    const std::string& resumePoint() const override { return currentlabel; }
    int& secondsPlayed() override { return timeCount; }
    double& scrollOffset() override { return nums; }
    int& clockId() override { return id; }
    void enablefalse() override {
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
    }
    void enabletrue() override {
        clip->setMouseEnabled(true);
        clip->setMouseChildren(true);
    }
    void playFade() override { ++fades; }
    void callGodown() override { ++godowns; }
    void Homeclickfun() override { ++homes; }
    kit::SoundPanel* soundPanel() override { return panel.get(); }
    void warn(const std::string& m) const override { warnings.push_back(m); }

    bool locked() const { return !clip->mouseChildren(); }

    rt::ClipPtr clip;
    shell::LevelClipState state;
    rt::amf::Value sharedobj = rt::amf::Value::object();
    double volumse = 1;
    bool bgsoundon = true, effctsound = true;
    std::string currentlabel = "main1";
    int timeCount = 0;
    double nums = 0;
    int id = 0;
    int fades = 0, godowns = 0, homes = 0;
    std::unique_ptr<kit::SoundPanel> panel;
    mutable std::vector<std::string> warnings;

private:
    int level_;
    shell::ShellServices& shell_;
};

// The platform rig with the kit's settings, the play test package and a recording shell.
class PlayRig : public PlatformRig {
public:
    PlayRig();

    std::unique_ptr<RecordingShell> shell;
    rt::PackagePtr package;
};

class PeripheryRig : public PlayRig {
public:
    explicit PeripheryRig(int level = 1);

    // The level clip on the stage at "game", stopped there, as the play screen shows it.
    void showPlayScreen();
    // A new panel of the level's class on _soundmc, as every game start makes one.
    kit::SoundPanel& newPanel();

    void down(const std::string& path) { downAt(at(path)); }
    void up(const std::string& path) { upAt(at(path)); }
    void tap(const std::string& path) { tapAt(at(path)); }
    rt::Point centre(const std::string& path) const { return PlatformRig::centre(at(path)); }
    ClipAt at(const std::string& path) const { return {host.child(path), path}; }

    FakeHost host;
};

// A real level class object on the test package, shown by a shell that removes it as the app's
// shell does. Levels 4 and 5 are their own classes, made by name; any other number is a kit level
// with a bare label table.
class GameRig : public PlayRig {
public:
    explicit GameRig(int level = 1);

    void open();     // bound, on the screen and sent to "add", as on the first opening
    void newGame();  // Play, then the instructions' button: the game starts at "main1"
    void openMenu(); // the menu's open button, and the menu slid open

    void down(const std::string& path) { downAt(at(path)); }
    void tap(const std::string& path) { tapAt(at(path)); }
    ClipAt at(const std::string& path) const { return {clip ? clip->find(path) : nullptr, path}; }
    std::string label() const { return clip->currentLabel(); }

    std::vector<std::string> landed;  // the taken flags of a kit level's items that reached the bar
    std::unique_ptr<shell::Level> owned;
    kit::GameMc& game;
    rt::ClipPtr shellClip = rt::Clip::create("shell");
    rt::ClipPtr clip;
    std::vector<std::string> warnings;
};

}  // namespace wm::test
