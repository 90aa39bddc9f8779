// A whole shell on virtual time: stage, loop, silent sound, a private folder and a package storage
// in a fresh temporary folder, the shell's own art, and stub levels.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/clock.h"
#include "runtime/display/stage.h"
#include "runtime/files/private_folder.h"
#include "runtime/loop/main_loop.h"
#include "runtime/net/browser.h"
#include "runtime/net/download.h"
#include "runtime/services/push_service.h"
#include "runtime/services/rating_prompt.h"
#include "runtime/services/social_service.h"
#include "runtime/settings/settings.h"
#include "runtime/sound/silent_backend.h"
#include "runtime/sound/sound_system.h"
#include "shell/app_shell/app_shell.h"
#include "tests/shell/stub_level.h"

namespace wm::test {

class ShellRig {
public:
    // storage: the package storage address; empty means a local folder holding the scenes of
    // store/Promo and the stub package as every level's QZ5/QZ_<n>.json.
    explicit ShellRig(std::string storage = {}, rt::DownloadLimits limits = {});
    ~ShellRig();

    void boot();           // makes the shell and starts it
    void toTitle();        // boot, then play the intro out
    void toMenu();         // toTitle, then continue
    void openLevel(int n); // from the menu: picture n, through its intro (played out), on screen

    void run(int64_t ms) { loop.runFor(clock, ms); }
    // Ticks (with a little real time for the network) until done() or maxMs of virtual time.
    bool runUntil(const std::function<bool()>& done, int64_t maxMs = 20000);

    void tap(const rt::ClipPtr& clip);  // down and up at its centre
    void down(const rt::ClipPtr& clip);
    rt::ClipPtr find(const std::string& path) const;  // from the shell's root clip

    StubLevel* level(int n) const;
    std::filesystem::path saveFile() const { return dir / "private" / shell::AppShell::kSaveFileName; }
    const std::filesystem::path& storageDir() const { return storage_; }

    std::filesystem::path dir;
    rt::VirtualClock clock;
    rt::Stage stage{800, 480};
    rt::MainLoop loop{clock, stage};
    std::shared_ptr<rt::SilentBackend> audio = std::make_shared<rt::SilentBackend>();
    rt::SoundSystem sound{audio, clock, [](const std::string&) {}};
    std::unique_ptr<rt::files::PrivateFolder> folder;
    rt::Downloader downloads;
    rt::RecordingBrowser browser;
    rt::Settings settings{shell::shellSettingKeys()};
    rt::PushService push;
    std::unique_ptr<rt::RatingPrompt> rating;
    rt::SocialService social;
    std::unique_ptr<shell::PlatformServices> platform;
    StubCounts counts;
    std::vector<std::string> logged;
    std::unique_ptr<shell::AppShell> shell;

private:
    std::filesystem::path storage_;
};

std::filesystem::path freshTempDir(const std::string& stem);

}  // namespace wm::test
