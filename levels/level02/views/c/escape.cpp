// zoom61: entering it is the way out of the bank. The ending scene is asked for, the level stops,
// and the congratulation screen follows 200 ms later whether or not that scene ever arrives. The
// save file keeps what it held: the congratulation screen empties it.
#include "kit/scene/level_end.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/c/handlers.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level02 {

namespace {
constexpr int kCongDelayMs = 200;
}

void zoom61Handler(GameMc2& g) {
    g.backFrame = "main6";
    kit::endLevel(g, {.emptiesSave = false, .congDelayMs = kCongDelayMs});
}

}  // namespace wm::levels::level02
