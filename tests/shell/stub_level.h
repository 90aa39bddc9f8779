// A stand-in level class for the shell's tests: it binds "add", "start" and "game" the way the
// real levels do, runs a one-second play clock, and counts what the shell asks of it.
#pragma once

#include <string>

#include "runtime/display/clip.h"
#include "shell/contract/level.h"
#include "shell/contract/shell_services.h"

namespace wm::test {

struct StubCounts {
    int made = 0;       // objects created by the factory
    int inits = 0;
    int starts = 0;     // "start" handler runs
    int stores = 0;     // storeData calls
    int soundinits = 0;
    int clockClears = 0;
};

class StubLevel final : public shell::Level {
public:
    explicit StubLevel(StubCounts& counts) : counts_(counts) { ++counts_.made; }

    void init(rt::ClipPtr levelClip, shell::ShellServices& shell) override;
    // A level clip without its "add" label is one gap, as the real levels' needs would say.
    std::vector<std::string> packageGaps(const rt::Package& package, const std::string& fileName) const override;
    void storeData() override { ++counts_.stores; }
    shell::LevelSoundPanel* soundmc() override { return started_ ? &panel_ : nullptr; }
    void clearClockId() override;

    // What the level's own buttons do.
    void play();        // "start" → "game": a game is in play, the clock runs
    void goHome();      // Home: removegame, then rootcallfunction
    void escape();      // the escape step: the ending scene
    int secondsPlayed() const { return seconds_; }
    const rt::ClipPtr& thisAccess() const { return clip_; }

private:
    struct Panel final : shell::LevelSoundPanel {
        explicit Panel(StubCounts& c) : counts(c) {}
        void Soundinit() override { ++counts.soundinits; }
        StubCounts& counts;
    };

    StubCounts& counts_;
    Panel panel_{counts_};
    rt::ClipPtr clip_;
    shell::ShellServices* shell_ = nullptr;
    int id = 0;  // the play clock's interval
    int seconds_ = 0;
    bool started_ = false;
};

// The stub level package: root "Main" with the level clip gameMc (a blank frame 1, then labels
// add, start, inst, game, cong; pauseMc on "game"), as JSON.
std::string stubLevelPackage();

// Registers GameMc1..GameMc12 as stub levels counting into counts.
void registerStubLevels(StubCounts& counts);
void unregisterStubLevels();

}  // namespace wm::test
