/*
 * Plays the part of a real level so that the shell can be tested without one. init() binds scripts
 * to the labels of the level clip, and moving the clip to a label drives everything else: "add"
 * leads to "start", and "game" starts a play clock that reports to the shell each second. The
 * package text and the registration functions below supply the matching clip and make the class
 * known under the twelve level names.
 */
#include "tests/shell/stub_level.h"

#include "runtime/core/timers.h"
#include "shell/contract/level_registry.h"
#include "shell/contract/platform_services.h"

namespace wm::test {

// Follows the root symbol to its child "gameMc" and looks for "add" among that symbol's labels. A
// missing root, child or label all end in the same single gap.
std::vector<std::string> StubLevel::packageGaps(const rt::Package& package, const std::string& fileName) const {
    const rt::SymbolDesc* root = package.symbol(package.root);
    const rt::SymbolDesc* level = nullptr;
    for (const rt::PlacementDesc& p : root ? root->children : std::vector<rt::PlacementDesc>{})
        if (p.name == "gameMc") level = package.symbol(p.symbol);
    if (level)
        for (const rt::LabelDesc& l : level->labels)
            if (l.name == "add") return {};
    return {fileName + ": label \"add\" missing"};
}

void StubLevel::init(rt::ClipPtr levelClip, shell::ShellServices& shell) {
    ++counts_.inits;
    clip_ = levelClip;
    shell_ = &shell;
    clip_->stop();
    clip_->addFrameScript("add", [this] { clip_->gotoAndStop("start"); });
    clip_->addFrameScript("start", [this] { ++counts_.starts; });
    clip_->addFrameScript("game", [this] {
        clipState().sount = true;
        // From here on soundmc() gives the panel instead of null.
        started_ = true;
        // pauseMc has two frames and would play on to its pause screen, so it is held on the
        // first.
        if (auto p = clip_->child("pauseMc")) p->stop();
        auto& timers = shell_->platform().timers;
        // "game" can be entered again. Without clearing the old interval, two would run and the
        // clock would count double.
        timers.clear(id);
        id = timers.setInterval(1000, [this] {
            // The interval keeps firing during a pause and only the counting is skipped.
            if (clipState().pausevar) return;
            ++seconds_;
            // Passed as minutes and seconds: 75 seconds gives 1 and 15.
            shell_->timerFun(seconds_ / 60, seconds_ % 60);
        });
    });
    clip_->addFrameScript("cong", [this] { clipState().sount = false; });
}

void StubLevel::clearClockId() {
    ++counts_.clockClears;
    // The shell may ask for this before init() has run, when there is no timer service to reach.
    // The interval's callback holds this object, so it must be cleared before the object is
    // destroyed.
    if (shell_) shell_->platform().timers.clear(id);
    id = 0;
}

void StubLevel::play() { clip_->gotoAndStop("game"); }

void StubLevel::goHome() {
    // Set before the call, so that the shell already finds the flag when it runs.
    clipState().removegame = true;
    shell_->rootcallfunction();
}

void StubLevel::escape() {
    shell_->setPromo_finishload(true);
    shell_->promointrolistfun();
    clip_->gotoAndStop("cong");
}

std::string stubLevelPackage() {
    return R"({
  "format": "wickmoor-package", "version": 1, "root": "Main",
  "symbols": {
    "Main": { "shape": null, "children": [ { "symbol": "Level", "name": "gameMc" } ] },
    "Level": {
      "frames": 6,
      "labels": [ { "name": "add", "frame": 2 }, { "name": "start", "frame": 3 },
                  { "name": "inst", "frame": 4 }, { "name": "game", "frame": 5 },
                  { "name": "cong", "frame": 6 } ],
      "shape": { "x": 0, "y": 0, "w": 800, "h": 420 }, "color": "#404040",
      "children": [
        { "symbol": "Button", "name": "btnPlay", "frame": 3, "x": 340, "y": 200 },
        { "symbol": "PauseScreen", "name": "pauseMc", "frame": 5, "x": 0, "y": 0 }
      ]
    },
    "Button": { "shape": { "x": 0, "y": 0, "w": 120, "h": 40 } },
    "PauseScreen": { "frames": 2, "shape": { "x": 0, "y": 0, "w": 40, "h": 40 } }
  },
  "sounds": { "music": { "durationMs": 1000 } }
})";
}

// The factories keep a reference to counts, which must therefore live until
// unregisterStubLevels().
void registerStubLevels(StubCounts& counts) {
    for (int n = 1; n <= 12; ++n)
        shell::registerLevelClass("GameMc" + std::to_string(n),
                                  [&counts] { return std::make_unique<StubLevel>(counts); });
}

void unregisterStubLevels() {
    for (int n = 1; n <= 12; ++n) shell::unregisterLevelClass("GameMc" + std::to_string(n));
}

}  // namespace wm::test
