/*
 * Builds a complete app around a virtual clock and silent sound and drives it with play scripts.
 * The constructor creates the parts, hooks their polling into the main loop, loads the shell's
 * package and starts the shell. Each play() then runs a parsed script on that loop and clock. The
 * parts live as long as the object, so a second script goes on from the state in which the first
 * one left the app.
 */
#include "bench/levels/common/headless_app.h"

#include <sys/resource.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/script/script.h"
#include "app/script/script_runner.h"
#include "kit/feed/link_settings.h"
#include "levels/all_levels.h"
#include "runtime/core/clock.h"
#include "runtime/files/private_folder.h"
#include "runtime/loop/main_loop.h"
#include "runtime/net/browser.h"
#include "runtime/net/download.h"
#include "runtime/package/loader.h"
#include "runtime/services/push_service.h"
#include "runtime/services/rating_prompt.h"
#include "runtime/services/social_service.h"
#include "runtime/settings/settings.h"
#include "runtime/sound/silent_backend.h"
#include "runtime/sound/sound_system.h"
#include "shell/app_shell/app_shell.h"
#include "shell/app_shell/shell_settings.h"
#include "shell/contract/platform_services.h"

namespace wm::bench {

namespace {

std::vector<rt::SettingKey> settingKeys() {
    std::vector<rt::SettingKey> keys;
    for (const auto& k : shell::shellSettingKeys()) keys.push_back(k);
    for (const auto& k : kit::kitSettingKeys()) keys.push_back(k);
    for (const auto& k : levels::levelSettingKeys()) keys.push_back(k);
    return keys;
}

void quiet(const std::string&) {}

}  // namespace

// Members are built in the order written, and later ones take earlier ones: keys before settings,
// folder before rating, clock and stage before loop, and nearly everything before platform. Moving
// a line up can hand out a part that does not exist yet. appShell comes last, so it is destroyed
// first, while the parts it was given are still there.
struct HeadlessApp::Parts {
    explicit Parts(const std::filesystem::path& path) : folder(path) {}

    std::vector<rt::SettingKey> keys = settingKeys();
    rt::Settings settings{keys};
    rt::files::PrivateFolder folder;
    rt::VirtualClock clock;
    rt::Stage stage{800, 480};
    rt::MainLoop loop{clock, stage, 24};
    rt::SoundSystem sound{std::make_shared<rt::SilentBackend>(), clock, quiet};
    rt::Downloader downloads;
    // The Unix program `true` ignores its arguments and succeeds, so a link opened during a run
    // brings up no browser.
    rt::Browser browser{{"true", "{url}"}, quiet};
    rt::PushService push{{}, quiet};
    rt::RatingPrompt rating{folder, "1.0", true, quiet};
    rt::SocialService social;
    shell::PlatformServices platform{stage, clock, loop.timers(), loop.tweens(), loop.lifecycle(),
                                     sound, folder, downloads, browser, settings};
    std::unique_ptr<shell::AppShell> appShell;
};

HeadlessApp::HeadlessApp(const std::filesystem::path& folder) : parts_(std::make_unique<Parts>(folder)) {
    Parts& p = *parts_;
    // The lambda refers to Parts on the heap, not to the HeadlessApp; Parts also owns the loop
    // that keeps the lambda.
    p.loop.addPoller([&p] {
        p.downloads.poll();
        p.sound.update();
        p.push.poll();
        p.rating.poll();
        p.social.poll();
    });
    rt::PackageResult art = rt::loadPackageFile(std::filesystem::path(WM_SOURCE_DIR) / "assets" / "shell.json");
    // Without the package there is no shell to start, so the constructor throws; parts_ is already
    // complete and is released on the way out.
    if (!art) throw std::runtime_error("the shell's package: " + art.error.what());
    shell::ShellDevices devices{p.push, p.rating, p.social, quiet, [] { levels::registerAllLevels(); }};
    p.appShell = std::make_unique<shell::AppShell>(p.platform, devices, art.package);
    p.appShell->start();
}

// Defined here and not in the header, because unique_ptr needs the full Parts type to delete it.
HeadlessApp::~HeadlessApp() = default;

app::ScriptOutcome HeadlessApp::play(const std::string& scriptFile) {
    std::ifstream in(scriptFile);
    // An unreadable file or a parse error comes back as a failed outcome before any virtual time
    // passes. What the runner prints goes into a local string and is dropped.
    if (!in) return {false, false, "cannot read " + scriptFile};
    std::stringstream text;
    text << in.rdbuf();
    app::Script script;
    if (auto err = app::parseScript(text.str(), scriptFile, script)) return {false, false, err->message};
    std::ostringstream printed;
    app::ScriptRunner runner(parts_->loop, parts_->clock, printed);
    return runner.run(script);
}

int64_t HeadlessApp::virtualMs() const { return parts_->clock.nowMs(); }
shell::ShellServices& HeadlessApp::shell() { return *parts_->appShell; }
rt::SoundSystem& HeadlessApp::sound() { return parts_->sound; }

double peakResidentMb() {
    // A high-water mark for the whole process: it does not fall when an app is destroyed, so a
    // later reading also covers earlier runs.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace wm::bench
