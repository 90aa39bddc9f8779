// GameMc2 on a package made from the needs of the close views "zoom23" to "zoom44" (so a clip
// the views fetch but their needs forget shows up as a failing test), on virtual time, with a
// fake shell.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "levels/level02/game_mc2.h"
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

namespace wm::levels::level02::test {

class ViewsRig {
public:
    ViewsRig();
    ~ViewsRig();

    // A game continued from a save standing at label, with these flags set and these items in
    // slots 1, 2, ... (effects on, so sounds are recorded).
    void startAt(const std::string& label, std::initializer_list<const char*> flags = {},
                 std::initializer_list<int> items = {});

    GameMc2& g() { return *game_; }
    void go(const std::string& label) { clip_->gotoAndStop(label); }  // as a hotspot or arrow does
    void run(int64_t ms) { loop_.runFor(clock_, ms); }
    std::string label() const { return clip_ ? clip_->currentLabel() : std::string(); }
    rt::ClipPtr at(const std::string& path) const { return clip_ ? clip_->find(path) : nullptr; }
    int frameOf(const std::string& path) const;  // 0 when absent

    void tap(const std::string& path);  // down and up at the clip's centre
    void taps(const std::string& parent, std::initializer_list<const char*> children);
    // Drags the item of slot k onto the clip at path and lets go there.
    void drop(int k, const std::string& path);
    void dropAt(int k, rt::Point p);
    void turnTo(const std::string& dialPath, int frame);  // clicks a dial until it rests there
    bool inBar(int picture) const;       // in a slot, shown or not
    bool shownInBar(int picture) const;  // in a shown slot
    int played(const std::string& sound) const;

    std::vector<std::string> warnings;  // each fails the test

private:
    class Shell;

    std::filesystem::path dir_;
    rt::VirtualClock clock_;
    rt::Stage stage_{800, 480};
    rt::MainLoop loop_{clock_, stage_};
    std::shared_ptr<rt::SilentBackend> audio_ = std::make_shared<rt::SilentBackend>();
    rt::SoundSystem sound_{audio_, clock_, [](const std::string&) {}};
    std::unique_ptr<rt::files::PrivateFolder> folder_;
    rt::Downloader downloads_;
    rt::RecordingBrowser browser_;
    rt::Settings settings_{std::span<const rt::SettingKey>{}};
    std::unique_ptr<shell::PlatformServices> platform_;
    std::unique_ptr<Shell> shell_;
    rt::ClipPtr shellClip_;
    rt::PackagePtr package_;
    rt::ClipPtr clip_;
    std::unique_ptr<GameMc2> game_;
};

}  // namespace wm::levels::level02::test
