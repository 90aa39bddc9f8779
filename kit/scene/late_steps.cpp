// Delayed steps and tween completions that know which scene they were armed in.
#include "kit/game/game_mc.h"
#include "runtime/core/timers.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::kit {

// The callback needs the timer's own id to clear its entry in lateSteps_, but that id exists only
// once setTimeout has returned; the shared int carries it across. With no shell or an empty step,
// nothing is scheduled and the result is 0.
int GameMc::later(int ms, std::function<void()> step, StepScope scope) {
    if (!shell_ || !step) return 0;
    const SceneToken::Mark mark = token_.mark();
    auto id = std::make_shared<int>(0);
    *id = platform().timers.setTimeout(ms, [this, life = std::weak_ptr(life_), showing = showing_, id, mark, scope,
                                            step = std::move(step)] {
        // The life test comes first so that, once life_ is gone, showing_ is not read through
        // this.
        if (life.expired() || showing != showing_) return;
        lateSteps_.erase(*id);
        if (token_.holds(mark, scope)) step();
    });
    lateSteps_.insert(*id);
    return *id;
}

std::function<void()> GameMc::inThisScene(std::function<void()> step, std::function<void()> dropped) {
    const SceneToken::Mark mark = token_.mark();
    const uint64_t serial = ++nextStep_;
    // Kept under its serial until the completion first runs in the same showing; further calls
    // erase nothing but still run step or dropped.
    openSteps_[serial] = dropped;
    // one completion may be handed to several tweens: each call runs it
    return [this, life = std::weak_ptr(life_), showing = showing_, serial, mark, step = std::move(step),
            dropped = std::move(dropped)] {
        if (life.expired() || showing != showing_) return;
        openSteps_.erase(serial);
        if (token_.holds(mark, StepScope::Scene)) {
            if (step) step();
        } else if (dropped) {
            dropped();
        }
    };
}

}  // namespace wm::kit
