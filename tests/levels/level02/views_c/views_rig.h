// Level 2's class on a stand-in package made from the close views' own needs, on virtual time,
// with a shell that writes down what the level asks of it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "levels/level02/game_mc2.h"
#include "runtime/amf/value.h"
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

namespace wm::levels::level02::test {

class RecordingShell : public shell::ShellServices {
public:
    explicit RecordingShell(shell::PlatformServices& p) : platform_(p) {}

    void skipcallfunction(const std::function<void()>& action, const std::string& key) override {
        calls.push_back("skipcallfunction " + key);
        action();
    }
    void rootcallfunction() override { calls.push_back("rootcallfunction"); }
    void promocallfunction() override { calls.push_back("promocallfunction"); }
    bool promo_finishload() const override { return finishload_; }
    void setPromo_finishload(bool on) override { finishload_ = on; }
    void promointrolistfun() override {
        calls.push_back(finishload_ ? "promointrolistfun ending" : "promointrolistfun");
    }
    void gamecompletefunction() override { calls.push_back("gamecompletefunction"); }
    void levelComplete() override { calls.push_back("levelComplete"); }
    void checkRFun() override { calls.push_back("checkRFun"); }
    void walktr(int) override {}
    void commentFun(int) override {}
    void timerFun(int, int) override {}
    void sFun() override {}
    std::string Game_url() const override { return {}; }
    std::string Game_Name() const override { return {}; }
    void sendGenericMessage() override {}
    shell::PlatformServices& platform() override { return platform_; }

    std::vector<std::string> calls;

private:
    shell::PlatformServices& platform_;
    bool finishload_ = false;
};

class ViewsRig {
public:
    ViewsRig();
    ~ViewsRig();

    // A game continued from a save standing at label, with these flags set and these items in
    // slots 1, 2, ...
    void startAt(const std::string& label, const std::vector<const char*>& flags = {},
                 const std::vector<int>& items = {});

    GameMc2& g() const { return *game; }
    void go(const std::string& label) { clip->gotoAndStop(label); }  // as a hotspot or arrow does
    void run(int64_t ms) { loop.runFor(clock, ms); }
    void tap(const std::string& path);
    // Drags the item of the first slot showing picture onto the clip at path and lets go there.
    void drop(int picture, const std::string& path);
    void turnTo(const std::string& dialPath, int frame);  // clicks a dial until it rests there
    void closeCloseUp() { tap("closeBtn"); }

    rt::ClipPtr at(const std::string& path) const { return clip ? clip->find(path) : nullptr; }
    std::string label() const { return clip ? clip->currentLabel() : std::string(); }
    int frameOf(const std::string& path) const;  // 0: absent
    bool locked() const { return g().inputLocked(); }
    bool inBar(int picture) const;  // a filled slot holds it, shown or not
    bool shows(int picture) const;  // a filled, visible slot holds it
    int played(const std::string& sound) const;
    rt::amf::Value readSave() const;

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
    std::unique_ptr<RecordingShell> shell;
    rt::ClipPtr shellClip;
    rt::PackagePtr package;
    rt::ClipPtr clip;
    std::unique_ptr<GameMc2> game;
    std::vector<std::string> warnings;

private:
    rt::Point centre(const rt::ClipPtr& c) const;
};

}  // namespace wm::levels::level02::test
