// A whole shell on virtual time: stage, loop, silent sound, a private folder and a package storage
// in a fresh temporary folder, the shell's own art, and stub levels.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/services/push_service.h"
#include "runtime/services/rating_prompt.h"
#include "runtime/services/social_service.h"
#include "shell/app_shell/app_shell.h"
#include "tests/shell/stub_level.h"
#include "tests/support/platform_rig/platform_rig.h"

namespace wm::test {

class ShellRig : public PlatformRig {
public:
    // storage: the package storage address; empty means a local folder holding the scenes of
    // store/Promo and the stub package as every level's QZ5/QZ_<n>.json.
    explicit ShellRig(std::string storage = {}, rt::DownloadLimits limits = {});
    ~ShellRig();

    void boot();           // makes the shell and starts it
    void toTitle();        // boot, then play the intro out
    void toMenu();         // toTitle, then continue
    void openLevel(int n); // from the menu: picture n, through its intro (played out), on screen

    // Ticks (with a little real time for the network) until done() or maxMs of virtual time.
    bool runUntil(const std::function<bool()>& done, int64_t maxMs = 20000);

    rt::ClipPtr find(const std::string& path) const;  // from the shell's root clip

    StubLevel* level(int n) const;
    std::filesystem::path saveFile() const { return dir / "private" / shell::AppShell::kSaveFileName; }
    const std::filesystem::path& storageDir() const { return storage_; }

    rt::PushService push;
    std::unique_ptr<rt::RatingPrompt> rating;
    rt::SocialService social;
    StubCounts counts;
    std::vector<std::string> logged;
    std::unique_ptr<shell::AppShell> shell;

private:
    std::filesystem::path storage_;
};

}  // namespace wm::test
