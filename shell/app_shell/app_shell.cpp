// AppShell's construction and end, what it keeps per level, and the small helpers the rest of the
// shell uses: guarded handlers, the log, the frame's children, the text line, the current level.
#include "shell/app_shell/app_shell.h"

#include <charconv>
#include <iostream>
#include <stdexcept>

#include "runtime/display/stage.h"
#include "runtime/net/download.h"
#include "shell/app_shell/art_check.h"
#include "shell/app_shell/log_mask.h"

namespace wm::shell {

AppShell::AppShell(PlatformServices& platform, ShellDevices devices, rt::PackagePtr art)
    : platform_(platform),
      devices_(std::move(devices)),
      art_(std::move(art)),
      addresses_(ShellAddresses::from(platform.settings)) {
    if (!art_) throw std::invalid_argument("the shell needs its art package");
    if (std::string problem = shellArtProblem(*art_); !problem.empty()) throw std::invalid_argument(problem);
    bindClasses();
}

AppShell::~AppShell() {
    alive_.reset();  // handlers still held by the lifecycle, the registry or clips go quiet
    if (loader) platform_.downloads.cancel(loader);
    if (promoloader) platform_.downloads.cancel(promoloader);
    if (shellClip) shellClip->removeFromParent();
}

std::function<void()> AppShell::guarded(std::function<void()> fn) const {
    std::weak_ptr<Alive> alive = alive_;
    return [alive, fn = std::move(fn)] {
        if (!alive.expired()) fn();
    };
}

rt::Listener AppShell::onEvent(std::function<void(rt::Event&)> fn) const {
    std::weak_ptr<Alive> alive = alive_;
    return [alive, fn = std::move(fn)](rt::Event& e) {
        if (!alive.expired()) fn(e);
    };
}

void AppShell::log(const std::string& line) const {
    const std::string masked = maskUserInfo(line);
    if (devices_.log)
        devices_.log(masked);
    else
        std::cerr << "shell: " << masked << "\n";
}

rt::ClipPtr AppShell::frameChild(const std::string& name) const {
    return shellClip ? shellClip->child(name) : nullptr;
}

void AppShell::setInfo(const std::string& text) {
    if (auto t = frameChild("txtInfo")) t->setText(text);
}

int AppShell::levelNumber() const {
    int n = 0;
    auto [end, ec] = std::from_chars(str.data(), str.data() + str.size(), n);
    if (ec != std::errc() || end != str.data() + str.size() || n < 1 || n > kLevels) return 0;
    return n;
}

rt::ClipPtr AppShell::levelClip(int n) const {
    return n >= 1 && n <= kLevels ? Main_gamearr[n] : nullptr;
}

Level* AppShell::levelObject(int n) const { return n >= 1 && n <= kLevels ? _gameMc[n].get() : nullptr; }

rt::ClipPtr AppShell::onScreenLevelClip() const {
    auto it = Temp_gamearr.find(levelNumber());
    return it == Temp_gamearr.end() ? nullptr : it->second;
}

Level* AppShell::onScreenLevel() const {
    // Only a level whose clip is really there: a first opening still downloading has none.
    return onScreenLevelClip() ? levelObject(levelNumber()) : nullptr;
}

}  // namespace wm::shell
