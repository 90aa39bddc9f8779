/*
 * Ends a level in one straight run of calls, input lock first and "cong" last, where "cong" opens
 * within the call or is left to a timer.
 */
#include "kit/scene/level_end.h"

#include "kit/game/game_mc.h"
#include "kit/scene/clip_steps.h"
#include "kit/scene/scene_token.h"
#include "shell/contract/shell_services.h"

namespace wm::kit {

namespace {

void showCong(GameMc& g) {
    g.enabletrue();
    goToRoom(g, "cong");
}

}  // namespace

void endLevel(GameMc& g, const LevelEnd& row) {
    if (row.input == LevelEnd::Input::GivenBack) g.enabletrue();
    if (row.input == LevelEnd::Input::Held) g.enablefalse();
    g.shell().setPromo_finishload(true);
    g.shell().promointrolistfun();
    g.removel();
    // a failed write only warns: the ending goes on
    if (row.emptiesSave) {
        g.sharedobj() = rt::amf::Value::object();
        g.storeData();
    }
    if (row.congDelayMs <= 0) return showCong(g);
    // Changing scene alters only the scene count, so a Game step survives it; newGame makes its
    // mark stale.
    g.later(row.congDelayMs, [&g] { showCong(g); }, StepScope::Game);
}

}  // namespace wm::kit
