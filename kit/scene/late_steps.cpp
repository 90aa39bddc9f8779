// Delayed steps and tween completions that know which scene they were armed in.
#include "kit/game/game_mc.h"
#include "runtime/core/timers.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::kit {

int GameMc::later(int ms, std::function<void()> step, StepScope scope) {
    if (!shell_ || !step) return 0;
    const SceneToken::Mark mark = token_.mark();
    return platform().timers.setTimeout(ms, [this, mark, scope, step = std::move(step)] {
        if (token_.holds(mark, scope)) step();
    });
}

std::function<void()> GameMc::inThisScene(std::function<void()> step, std::function<void()> dropped) {
    const SceneToken::Mark mark = token_.mark();
    return [this, mark, step = std::move(step), dropped = std::move(dropped)] {
        if (token_.holds(mark, StepScope::Scene)) {
            if (step) step();
        } else if (dropped) {
            dropped();
        }
    };
}

}  // namespace wm::kit
