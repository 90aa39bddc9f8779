// Puzzle clips on a small package built in code, driven by taps on virtual time, with a fake
// level that writes down what the puzzles ask of it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kit/puzzles/puzzle_host.h"
#include "runtime/core/clock.h"
#include "runtime/display/stage.h"
#include "runtime/loop/main_loop.h"
#include "tests/support/clip_at/clip_at.h"

namespace wm::test {

class PuzzleRig : public kit::PuzzleHost {
public:
    // The level clip is the package's root symbol; each of its labels is a scene.
    PuzzleRig(rt::PackagePtr package, const std::string& root);

    // The scene handler run when the level clip reaches label.
    std::map<std::string, std::function<void()>> handlers;

    void go(const std::string& label);
    void run(int64_t ms) { loop.runFor(clock, ms); }
    void tap(const rt::ClipPtr& clip);  // down and up at its centre
    void tap(const std::string& path) { tap(at(path)); }
    ClipAt at(const std::string& path) const { return {level->find(path), path}; }
    bool locked() const { return !level->mouseChildren(); }
    int played(const std::string& sound) const;

    // kit::PuzzleHost
    rt::ClipPtr levelClip() const override { return level; }
    rt::Tweens& tweens() override { return loop.tweens(); }
    void enablefalse() override;
    void enabletrue() override;
    void playsound(const std::string& name) override { sounds.push_back(name); }
    bool flag(const std::string& name) const override;
    void setFlag(const std::string& name) override { flags[name] = true; }
    void visiblefalse(int picture) override { removed.push_back(picture); }
    void offerReward(const rt::ClipPtr& child, int picture, const std::string& takenFlag, int reg) override;
    void playFromStage(const rt::ClipPtr& clip, const std::string& stage) override { stages.push_back(stage); }
    void goToRoom(const char* label) override { level->gotoAndStop(label); }
    void skipcallfunction(const std::function<void()>& finish, const std::string& key) override;
    void later(int ms, std::function<void()> step, kit::StepScope scope) override;
    std::function<void()> inThisScene(std::function<void()> step, std::function<void()> dropped) override;
    void warn(const std::string& message) override { warnings.push_back(message); }

    rt::VirtualClock clock;
    rt::Stage stage{800, 600};
    rt::MainLoop loop{clock, stage};
    rt::ClipPtr level;

    std::map<std::string, bool> flags;
    std::vector<std::string> sounds;
    std::vector<int> removed;  // items taken out of the bar
    struct Pickup {
        rt::ClipPtr clip;
        int picture;
        std::string flag;
        int reg;
    };
    std::vector<Pickup> pickups;
    std::vector<std::string> skips;     // skip keys handed to the shell
    std::vector<std::string> stages;    // stages a clip was played on from
    std::vector<std::string> warnings;

private:
    int scene_ = 0;
};

}  // namespace wm::test
