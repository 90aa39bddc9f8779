// wickmoor: builds the platform objects, the shell on them, and runs the game in a window, or
// headless with a play script in virtual time.
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <sstream>

#include "app/script/script.h"
#include "app/script/script_runner.h"
#include "app/wickmoor/app_settings.h"
#include "app/wickmoor/options.h"
#include "runtime/core/clock.h"
#include "runtime/files/private_folder.h"
#include "runtime/files/save_file.h"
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
#include "shell/app_shell/log_mask.h"
#include "shell/contract/platform_services.h"
#ifdef HAVE_WM_LEVELS
#include "levels/all_levels.h"
#endif
#ifdef HAVE_WM_FRONTEND
#include "frontend/window/game_window.h"
#endif
#ifdef HAVE_WM_RT_SOUND_SDL
#include "runtime/sound/sdl/sdl_backend.h"
#endif

using namespace wm;

namespace {

// Messages go to stderr, which leaves stdout to the settings list, the script's print output and
// the final "script passed" line. The same function is handed to the sound, browser, push and
// rating objects as their way to report.
void say(const std::string& line) { std::cerr << "wickmoor: " << shell::maskUserInfo(line) << "\n"; }

// Why the script cannot be read, or empty with out holding it. Only a regular file: a folder
// reads as nothing (an empty script that passes) and a pipe could block before the game starts.
std::string readScript(const std::string& path, std::string& out) {
    std::error_code ec;
    auto st = std::filesystem::status(path, ec);
    // The type is looked at before ec, because a missing path may set ec as well and would then
    // get the vaguer message.
    if (st.type() == std::filesystem::file_type::not_found) return "does not exist";
    if (ec) return "cannot be examined: " + ec.message();
    if (!std::filesystem::is_regular_file(st)) return "is not a regular file";
    std::ifstream f(path, std::ios::binary);
    if (!f) return "cannot be opened";
    std::ostringstream ss;
    ss << f.rdbuf();
    // The stream f is tested and not ss: inserting from an empty file sets failbit on ss, yet an
    // empty script is not a read error.
    if (f.bad()) return "cannot be read";
    out = ss.str();
    return {};
}

// Settings: defaults, then the settings file, then each --set in order.
bool loadSettings(const app::Options& opt, rt::Settings& settings) {
    // Only the data folder is picked out in this pass; the other overrides wait until the file has
    // been loaded.
    for (const auto& kv : opt.sets) {
        // The data folder decides where the default settings file is, so it is read first.
        if (kv.rfind("app.data_folder=", 0) == 0)
            if (auto st = settings.applyOverride(kv); !st) return say(st.error), false;
    }
    std::filesystem::path file = opt.settingsFile;
    if (file.empty()) {
        // An empty folder setting means the default private folder, here and again in main.
        auto folder = settings.get<std::string>("app.data_folder");
        file = (folder.empty() ? rt::files::PrivateFolder::defaultPath() : std::filesystem::path(folder)) /
               "settings.json";
    } else if (!std::filesystem::exists(file)) {
        // A file named on the command line must exist. The default one goes to loadFile without
        // this check.
        return say("settings file " + file.string() + " does not exist"), false;
    }
    if (auto st = settings.loadFile(file); !st) return say(st.error), false;
    // All overrides are applied now, the data folder a second time, so that the command line wins
    // over values from the file. A data folder set in the file does not change which settings file
    // is read, but main does use it for the saves.
    for (const auto& kv : opt.sets)
        if (auto st = settings.applyOverride(kv); !st) return say(st.error), false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    app::Options opt;
    if (auto err = app::parseOptions(argc, argv, opt)) {
        say(*err);
        std::cerr << app::usageText();
        // Exit code 2 stands for bad options, settings or script text, found before the game is
        // set up; 1 stands for a failure after that, a failed check included.
        return 2;
    }
    // Help is answered before any settings are loaded, so it works even with a broken settings
    // file.
    if (opt.help) {
        std::cout << app::usageText();
        return 0;
    }

    auto keys = app::allSettingKeys();
    rt::Settings settings(keys);
    if (!loadSettings(opt, settings)) return 2;
    // This comes after loading, so the list reflects the file and the overrides.
    if (opt.printSettings) {
        std::cout << shell::maskUserInfo(settings.describe());  // an address may carry credentials
        return 0;
    }

    // The script is read and parsed before the private folder, the window and the sound are set
    // up, so a typo in it ends the program early.
    app::Script script;
    if (!opt.script.empty()) {
        std::string text;
        if (auto why = readScript(opt.script, text); !why.empty()) return say("script " + opt.script + " " + why), 2;
        if (auto err = app::parseScript(text, opt.script, script)) return say(err->message), 2;
    }

    auto dataFolder = settings.get<std::string>("app.data_folder");
    rt::files::PrivateFolder folder(dataFolder.empty() ? rt::files::PrivateFolder::defaultPath()
                                                       : std::filesystem::path(dataFolder));
    // A folder that cannot be used is reported but does not stop the game.
    if (!folder.ok()) say("private folder: " + folder.problem() + " (the game goes on without saving)");
    for (const std::string& name : rt::files::SaveFile::removeStaleTemporaries(folder))
        say("removed " + name + " from the private folder: a save cut off before it was finished");

    // Scripts run in virtual time, so a walkthrough of minutes takes milliseconds.
    rt::RealClock realClock;
    rt::VirtualClock virtualClock;
    const bool virtualTime = !opt.script.empty();
    // The cast gives both branches the common base type, so clock is a reference to one of the two
    // objects above. The script alone decides: --headless without a script still runs in real
    // time.
    const rt::Clock& clock = virtualTime ? static_cast<const rt::Clock&>(virtualClock) : realClock;

    rt::Stage stage(settings.get<int>("app.stage_width"), settings.get<int>("app.stage_height"));
    rt::MainLoop loop(clock, stage, settings.get<int>("app.frame_rate"));

#ifdef HAVE_WM_FRONTEND
    std::unique_ptr<frontend::GameWindow> window;
    if (!opt.headless) {
        frontend::WindowOptions windowOptions;
        windowOptions.captions = opt.captions;
        windowOptions.needsDisplay = opt.script.empty();  // a script may play in a window no one sees
        window = std::make_unique<frontend::GameWindow>(loop, "Wickmoor", windowOptions);
        // With a window asked for, failure to open it is fatal; there is no fallback to headless.
        if (!window->ok()) return say("cannot open the window: " + window->error()), 1;
    }
#else
    if (!opt.headless && !opt.script.empty()) say("built without the window: running headless");
#endif

    std::shared_ptr<rt::SoundBackend> backend;
#ifdef HAVE_WM_RT_SOUND_SDL
    if (!opt.headless) backend = rt::makeBestBackend(say);
#endif
    // Reached with no backend when running headless, when built without SDL sound, or when
    // makeBestBackend returned none.
    if (!backend) backend = std::make_shared<rt::SilentBackend>();
    rt::SoundSystem sound(backend, clock, say);

    // The size limit is 256 MiB. The setting is in seconds and becomes milliseconds; the LL makes
    // that multiplication 64-bit.
    rt::Downloader downloads(rt::DownloadLimits{256LL * 1024 * 1024,
                                                settings.get<int>("app.download_stall_seconds") * 1000LL});
    rt::Browser browser({settings.get<std::string>("app.browser_command"), "{url}"}, say);

    rt::PushService push({}, say);
    rt::RatingPrompt rating(folder, settings.get<std::string>("app.version"), true, say);
    rt::SocialService social;

    // The lambda holds references to the services declared above, so the loop must not run once
    // they are gone.
    loop.addPoller([&] {
        downloads.poll();
        sound.update();
        push.poll();
        rating.poll();
        social.poll();
    });

    auto art = rt::loadPackageFile(std::filesystem::path(settings.get<std::string>("app.assets_folder")) / "shell.json");
    if (!art) return say("the shell's package is broken: " + art.error.what()), 1;

    shell::PlatformServices platform{stage, clock, loop.timers(), loop.tweens(), loop.lifecycle(),
                                     sound, folder, downloads, browser, settings};
    // The last member is a function that registers the levels; in a build without levels it does
    // nothing.
    shell::ShellDevices devices{push, rating, social, say, [] {
#ifdef HAVE_WM_LEVELS
                                    levels::registerAllLevels();
#endif
                                }};
    // Declared after the objects it is given, so it is destroyed before them.
    std::unique_ptr<shell::AppShell> appShell;
    try {
        appShell = std::make_unique<shell::AppShell>(platform, devices, art.package);
    } catch (const std::invalid_argument& e) {
        return say(std::string("the shell's package lacks what the shell needs: ") + e.what()), 1;
    }
    appShell->start();

    if (virtualTime) {
        app::ScriptRunner runner(loop, virtualClock, std::cout);
        auto outcome = runner.run(script);
        if (!outcome.passed) {
            // Written without say, so the line begins with FILE:LINE and not with the program's
            // name.
            std::cerr << outcome.failure << "\n";
            return 1;
        }
#ifdef HAVE_WM_FRONTEND
        if (window && !opt.screenshot.empty()) {
            // The runner ticks the loop but never calls window->frame(), so one frame is run here
            // before the picture is taken.
            window->frame();
            if (auto err = window->screenshot(opt.screenshot); !err.empty()) return say(err), 1;
        }
#endif
        // A script that stopped early at quit, or because the game asked to exit, is reported as
        // passed too.
        std::cout << "script passed: " << opt.script << "\n";
        return 0;
    }

#ifdef HAVE_WM_FRONTEND
    if (window) {
        loop.run([&] { return window->frame(); });
        return 0;
    }
#endif
    // Neither script nor window: the callback always returns true, so it never asks the loop to
    // stop.
    loop.run([] { return true; });
    return 0;
}
