// The platform a level or the shell runs on, for tests: virtual time, a stage, the main loop,
// silent sound that records what was played, a private folder in a fresh temporary folder, a
// downloader, a recording browser and a settings table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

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

namespace wm::test {

// A new folder under the system's temporary folder, named from stem and a random number.
std::filesystem::path freshTempDir(const std::string& stem);

struct PlatformOptions {
    std::string stem = "wm-rig";                       // the temporary folder's name
    std::span<const rt::SettingKey> settingKeys = {};  // the settings table's keys
    rt::DownloadLimits downloadLimits = {};
};

class PlatformRig {
public:
    explicit PlatformRig(const PlatformOptions& options = {});
    ~PlatformRig();
    PlatformRig(const PlatformRig&) = delete;
    PlatformRig& operator=(const PlatformRig&) = delete;

    void run(int64_t ms) { loop.runFor(clock, ms); }
    void tick() { run(static_cast<int64_t>(loop.frameMs()) + 1); }

    // Pointer actions at a clip's centre; a missing clip fails the test and nothing is pressed.
    rt::Point centre(const rt::ClipPtr& clip) const;
    void downAt(const rt::ClipPtr& clip);
    void upAt(const rt::ClipPtr& clip);
    void tapAt(const rt::ClipPtr& clip);  // down and up
    void moveTo(rt::Point p) { loop.pointerMove(p); }
    void up(rt::Point p) { loop.pointerUp(p); }

    std::vector<std::string> playingSounds() const { return sound.playingNames(); }
    bool playing(const std::string& name) const;
    std::vector<std::string> playedSounds() const;  // every sound started, in order
    int played(const std::string& name) const;      // how often it was started

    std::filesystem::path dir;
    rt::VirtualClock clock;
    rt::Stage stage{800, 480};
    rt::MainLoop loop{clock, stage};
    std::shared_ptr<rt::SilentBackend> audio = std::make_shared<rt::SilentBackend>(rt::SilentBackend::Record::Everything);
    rt::SoundSystem sound{audio, clock, [](const std::string&) {}};
    std::unique_ptr<rt::files::PrivateFolder> folder;
    rt::Downloader downloads;
    rt::RecordingBrowser browser;
    rt::Settings settings;
    std::unique_ptr<shell::PlatformServices> platform;
};

}  // namespace wm::test
