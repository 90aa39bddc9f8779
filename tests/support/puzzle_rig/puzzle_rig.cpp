/*
 * Runs puzzles against a level clip on virtual time and keeps what they ask for in lists a test
 * can read. Reaching a label raises scene_ and then runs that label's handler. Delayed steps and
 * wrapped callbacks remember scene_ when they are made and compare it when they fire, which is how
 * work left over from an earlier scene is told apart.
 */
#include "tests/support/puzzle_rig/puzzle_rig.h"

#include <gtest/gtest.h>

namespace wm::test {

PuzzleRig::PuzzleRig(rt::PackagePtr package, const std::string& root) {
    level = rt::Clip::fromSymbol(std::move(package), root);
    level->stop();
    stage.root()->addChild(level);
    for (const rt::LabelDesc& l : level->labels()) {
        const std::string label = l.name;
        level->addFrameScript(label, [this, label] {
            // Raised before the handler runs, so steps the handler schedules belong to the new
            // scene.
            ++scene_;
            // Looked up on arrival, so a test may fill handlers after construction.
            auto h = handlers.find(label);
            if (h != handlers.end() && h->second) h->second();
        });
    }
}

void PuzzleRig::go(const std::string& label) {
    level->gotoAndStop(label);
    run(1);  // one tick, as after a tap
}

void PuzzleRig::tap(const rt::ClipPtr& clip) {
    // A null clip fails the test but returns from tap only; the caller carries on.
    ASSERT_TRUE(clip) << "no clip to tap";
    const rt::Rect r = clip->stageBounds();
    const rt::Point c{r.x + r.w / 2, r.y + r.h / 2};
    loop.pointerDown(c);
    loop.pointerUp(c);
}

int PuzzleRig::played(const std::string& sound) const {
    int n = 0;
    for (const std::string& s : sounds) n += s == sound;
    return n;
}

void PuzzleRig::enablefalse() {
    level->setMouseEnabled(false);
    level->setMouseChildren(false);
}

void PuzzleRig::enabletrue() {
    level->setMouseEnabled(true);
    level->setMouseChildren(true);
}

bool PuzzleRig::flag(const std::string& name) const {
    auto it = flags.find(name);
    return it != flags.end() && it->second;
}

void PuzzleRig::offerReward(const rt::ClipPtr& child, int picture, const std::string& takenFlag, int reg) {
    child->setVisible(!flag(takenFlag));
    if (!flag(takenFlag)) pickups.push_back({child, picture, takenFlag, reg});
}

void PuzzleRig::skipcallfunction(const std::function<void()>& finish, const std::string& key) {
    skips.push_back(key);
    finish();
}

void PuzzleRig::later(int ms, std::function<void()> step, kit::StepScope scope) {
    const int mark = scene_;
    loop.timers().setTimeout(ms, [this, mark, scope, step = std::move(step)] {
        // With mark 2 and scene_ now 3, a Game step still runs and one of another scope is
        // skipped.
        if (scope == kit::StepScope::Game || scene_ == mark) step();
    });
}

std::function<void()> PuzzleRig::inThisScene(std::function<void()> step, std::function<void()> dropped) {
    const int mark = scene_;
    return [this, mark, step = std::move(step), dropped = std::move(dropped)] {
        // Compared at call time; an empty step or dropped is passed over.
        if (scene_ == mark) {
            if (step) step();
        } else if (dropped) {
            dropped();
        }
    };
}

}  // namespace wm::test
