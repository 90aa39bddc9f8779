// Level 2's class on a stand-in package built from the level's own package needs (plus what a
// test adds), on virtual time, with a shell that writes down what the level asks of it.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "kit/manifest/clip_needs.h"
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

namespace wm::test {

class BankShell : public shell::ShellServices {
public:
    explicit BankShell(shell::PlatformServices& p) : platform_(p) {}

    void skipcallfunction(const std::function<void()>& action, const std::string& key) override { action(); }
    void rootcallfunction() override;
    void promocallfunction() override { calls.push_back("promocallfunction"); }
    bool promo_finishload() const override { return finishload_; }
    void setPromo_finishload(bool on) override { finishload_ = on; }
    void promointrolistfun() override { calls.push_back("promointrolistfun"); }
    void gamecompletefunction() override { calls.push_back("gamecompletefunction"); }
    void levelComplete() override { calls.push_back("levelComplete"); }
    void checkRFun() override { calls.push_back("checkRFun"); }
    void walktr(int n) override {}
    void commentFun(int n) override {}
    void timerFun(int, int) override {}
    void sFun() override { calls.push_back("sFun"); }
    std::string Game_url() const override { return {}; }
    std::string Game_Name() const override { return {}; }
    void sendGenericMessage() override {}
    shell::PlatformServices& platform() override { return platform_; }

    std::vector<std::string> calls;
    shell::Level* level = nullptr;
    rt::ClipPtr shellClip;

private:
    shell::PlatformServices& platform_;
    bool finishload_ = false;
};

class BankRig {
public:
    // extra: scenes of other groups that a test needs, on top of the rooms' own
    explicit BankRig(std::span<const kit::SceneNeeds> extra = {});
    ~BankRig();

    void newGame();                              // start → Play → instructions → "main1"
    void continueWith(const rt::amf::Value& save);  // written as the save file, then Continue
    void enter(const std::string& label);        // the level clip goes there, as a hotspot would
    void set(std::initializer_list<const char*> flags);

    void run(int64_t ms) { loop.runFor(clock, ms); }
    void tap(const std::string& path);
    void press(const std::string& path);         // pointer down only
    void release(rt::Point p) { loop.pointerUp(p); }
    rt::Point centre(const std::string& path) const;
    rt::ClipPtr at(const std::string& path) const { return clip ? clip->find(path) : nullptr; }
    std::string label() const { return clip ? clip->currentLabel() : std::string(); }
    bool locked() const { return !clip->mouseChildren(); }
    int frameOf(const std::string& path) const;  // 0: absent
    bool shows(int picture) const;               // a visible, filled slot shows it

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
    std::unique_ptr<BankShell> shell;
    rt::PackagePtr package;
    rt::ClipPtr clip;
    std::unique_ptr<levels::GameMc2> game;
    std::vector<std::string> warnings;
};

}  // namespace wm::test
