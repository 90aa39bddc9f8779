// A stand-in for the shell that a level talks to: it writes down what the level asks of it, runs
// a skip's action at once, and on Home takes the level off the screen as the app's shell does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/display/clip.h"
#include "shell/contract/level.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::test {

class RecordingShell : public shell::ShellServices {
public:
    explicit RecordingShell(shell::PlatformServices& p) : platform_(p) {}

    void skipcallfunction(const std::function<void()>& action, const std::string& key) override;
    // Home: onRoot when a test gives one, otherwise the level (when known) taken off shellClip.
    void rootcallfunction() override;
    void promocallfunction() override { calls.push_back("promocallfunction"); }
    bool promo_finishload() const override { return finishload_; }
    void setPromo_finishload(bool on) override { finishload_ = on; }
    void promointrolistfun() override;
    void gamecompletefunction() override { calls.push_back("gamecompletefunction"); }
    void levelComplete() override { calls.push_back("levelComplete"); }
    void checkRFun() override { calls.push_back("checkRFun"); }
    void walktr(int n) override { calls.push_back("walktr " + std::to_string(n)); }
    void commentFun(int n) override { calls.push_back("commentFun " + std::to_string(n)); }
    void timerFun(int m, int s) override { reports.push_back(std::to_string(m) + ":" + std::to_string(s)); }
    void sFun() override { calls.push_back("sFun"); }
    std::string Game_url() const override { return gameUrl; }
    std::string Game_Name() const override { return gameName; }
    void sendGenericMessage() override {}
    shell::PlatformServices& platform() override { return platform_; }

    std::vector<std::string> calls;
    std::vector<std::string> reports;  // timerFun, "m:s"
    std::string gameUrl, gameName;
    std::function<void()> onRoot;
    bool markEnding = false;  // "promointrolistfun ending" once the promo is marked as loaded
    shell::Level* level = nullptr;
    rt::ClipPtr shellClip;  // the shell's own clip, which holds the level clip

private:
    shell::PlatformServices& platform_;
    bool finishload_ = false;
};

}  // namespace wm::test
