/*
 * Builds and drives a complete shell for the tests, on virtual time and with package files in a
 * temporary folder. The constructor prepares the storage and points the shell's setting at it, but
 * the shell itself is made only in boot(), so a test can change settings or files in between.
 * toTitle, toMenu and openLevel build on one another, each waiting through runUntil for the state
 * that the next step needs.
 */
#include "tests/shell/shell_rig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "runtime/package/loader.h"

namespace wm::test {
namespace fs = std::filesystem;

namespace {

rt::PackagePtr shellArt() {
    // Loaded on the first call and then shared by the rigs of the whole test run.
    static rt::PackagePtr art = [] {
        auto r = rt::loadPackageFile(fs::path(WM_SOURCE_DIR) / "assets" / "shell.json");
        if (!r) ADD_FAILURE() << r.error.what();
        return r.package;
    }();
    return art;
}

void writeText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

}  // namespace

ShellRig::ShellRig(std::string storage, rt::DownloadLimits limits)
    : PlatformRig({.stem = "wm-shell", .settingKeys = shell::shellSettingKeys(), .downloadLimits = limits}) {
    rating = std::make_unique<rt::RatingPrompt>(*folder, "1.0", true, [](const std::string&) {});
    if (storage.empty()) {
        storage_ = dir / "store";
        fs::create_directories(storage_);
        fs::copy(fs::path(WM_SOURCE_DIR) / "store" / "Promo", storage_ / "Promo", fs::copy_options::recursive);
        // Every level gets the same stub package; only the file name differs.
        for (int n = 1; n <= 12; ++n)
            writeText(storage_ / "QZ5" / ("QZ_" + std::to_string(n) + ".json"), stubLevelPackage());
        storage = "file://" + storage_.string() + "/";
    }
    auto ok = settings.applyOverride("shell.storage_address=" + storage, "test");
    EXPECT_TRUE(ok) << ok.error;
}

ShellRig::~ShellRig() {
    // The shell goes before its level classes are unregistered. The factories hold a reference to
    // this rig's counts, so they must not stay registered once the rig is gone.
    shell.reset();
    unregisterStubLevels();
}

void ShellRig::boot() {
    shell::ShellDevices devices{push, *rating, social, [this](const std::string& line) { logged.push_back(line); },
                                [this] { registerStubLevels(counts); }};
    shell = std::make_unique<shell::AppShell>(*platform, devices, shellArt());
    shell->start();
}

void ShellRig::toTitle() {
    boot();
    ASSERT_TRUE(runUntil([&] { return shell->clip()->currentLabel() == "Title"; }, 10000));
}

void ShellRig::toMenu() {
    toTitle();
    tapAt(find("Titlecontinue"));
    ASSERT_EQ(shell->clip()->currentLabel(), "Levels");
}

void ShellRig::openLevel(int n) {
    auto picture = find("icon_clip2");
    // Setting the picture's frame chooses level n directly, without turning menu pages.
    picture->gotoAndStop(n);
    downAt(picture);
    ASSERT_TRUE(runUntil([&] { return shell->onScreenLevelClip() != nullptr; }, 20000))
        << "level " << n << " did not open; txtInfo: " << find("txtInfo")->text();
}

bool ShellRig::runUntil(const std::function<bool()>& done, int64_t maxMs) {
    // Virtual time moves in 20 ms steps, so the default limit of 20000 ms allows 1000 of them.
    // Downloads run in real time, hence the short real sleep while one is busy.
    for (int64_t t = 0; t < maxMs; t += 20) {
        if (done()) return true;
        run(20);
        if (downloads.busy()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The last step may have brought the condition about, so it is tested once more.
    return done();
}

rt::ClipPtr ShellRig::find(const std::string& path) const { return shell->clip()->find(path); }

// The cast holds because boot() has the shell register StubLevel for every level.
StubLevel* ShellRig::level(int n) const { return static_cast<StubLevel*>(shell->levelObject(n)); }

}  // namespace wm::test
