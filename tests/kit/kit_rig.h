// Level 1's class on a small test package, on virtual time, with a fake shell that writes down
// what the level asks of it and removes the level the way the shell does.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "levels/level01/game_mc1.h"
#include "runtime/core/clock.h"
#include "runtime/display/stage.h"
#include "runtime/files/private_folder.h"
#include "runtime/loop/main_loop.h"
#include "runtime/net/browser.h"
#include "runtime/net/download.h"
#include "runtime/settings/settings.h"
#include "runtime/sound/silent_backend.h"
#include "runtime/sound/sound_system.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::test {

class FakeShell : public shell::ShellServices {
public:
    explicit FakeShell(shell::PlatformServices& p) : platform_(p) {}

    void skipcallfunction(const std::function<void()>& action, const std::string& key) override {
        calls.push_back("skipcallfunction " + key);
        action();
    }
    void rootcallfunction() override;
    void promocallfunction() override { calls.push_back("promocallfunction"); }
    bool promo_finishload() const override { return finishload_; }
    void setPromo_finishload(bool on) override { finishload_ = on; }
    void promointrolistfun() override { calls.push_back("promointrolistfun"); }
    void gamecompletefunction() override { calls.push_back("gamecompletefunction"); }
    void levelComplete() override { calls.push_back("levelComplete"); }
    void checkRFun() override { calls.push_back("checkRFun"); }
    void walktr(int n) override { calls.push_back("walktr " + std::to_string(n)); }
    void commentFun(int n) override { calls.push_back("commentFun " + std::to_string(n)); }
    void timerFun(int, int) override {}
    void sFun() override { calls.push_back("sFun"); }
    std::string Game_url() const override { return {}; }
    std::string Game_Name() const override { return {}; }
    void sendGenericMessage() override {}
    shell::PlatformServices& platform() override { return platform_; }

    std::vector<std::string> calls;
    shell::Level* level = nullptr;
    rt::ClipPtr shellClip;  // the shell's own clip, which holds the level clip

private:
    shell::PlatformServices& platform_;
    bool finishload_ = false;
};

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

class KitRig {
public:
    KitRig();
    ~KitRig();

    // Makes the level clip, binds the level class to it and shows it from "add", as the shell
    // does on the first opening. Level 1 is GameMc1; any other number a TestLevel.
    void open(int level = 1);
    void reopen();  // shown again after Home: same clip, same object

    void run(int64_t ms) { loop.runFor(clock, ms); }
    void tap(const std::string& path);  // down and up at the clip's centre
    void tapClip(const rt::ClipPtr& clip);
    void down(const std::string& path);
    void moveTo(rt::Point p) { loop.pointerMove(p); }
    void up(rt::Point p) { loop.pointerUp(p); }
    rt::Point centre(const rt::ClipPtr& clip) const;
    rt::ClipPtr at(const std::string& path) const;  // from the level clip
    std::string label() const { return clip ? clip->currentLabel() : std::string(); }

    // start screen → Play → instructions → game, the intros played out
    void newGame();
    void continueGame();
    std::filesystem::path savePath() const { return dir / "private" / "QZ_pref1.conf"; }
    void writeSave(const rt::amf::Value& v);
    rt::amf::Value readSave() const;
    std::vector<std::string> playedSounds() const;

    std::filesystem::path dir;
    rt::VirtualClock clock;
    rt::Stage stage{800, 480};
    rt::MainLoop loop{clock, stage};
    std::shared_ptr<rt::SilentBackend> audio = std::make_shared<rt::SilentBackend>();
    rt::SoundSystem sound{audio, clock, [](const std::string&) {}};
    std::unique_ptr<rt::files::PrivateFolder> folder;
    rt::Downloader downloads;
    rt::RecordingBrowser browser;
    rt::Settings settings{std::span<const rt::SettingKey>{}};
    std::unique_ptr<shell::PlatformServices> platform;
    std::unique_ptr<FakeShell> shell;
    rt::PackagePtr package;
    rt::ClipPtr clip;
    std::unique_ptr<kit::GameMc> owned;
    kit::GameMc* game = nullptr;
    SceneSpy* spy = nullptr;
    std::vector<std::string> warnings;
};

}  // namespace wm::test
