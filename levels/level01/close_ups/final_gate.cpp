// "zoom64": the final gate behind the door of "main12". The key (item 47) found here opens it, and
// its last frame is the level's escape: the ending scene, then the congratulation screen.
#include "kit/scene/level_end.h"
#include "levels/level01/common/steps.h"
#include "levels/level01/game_mc1.h"
#include "levels/level01/close_ups/item_close_up_handlers.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level01 {

namespace {
constexpr const char* kGate = "fzoom64_gate";
constexpr int kHammer = 31;
constexpr int kFinalKey = 47;
constexpr int kCongDelayMs = 500;

void fzoom64_gatestartfun1(GameMc1& game) {
    rt::ClipPtr gate = game.child(kGate);
    if (!gate) return;
    gate->stop();
    // The hammer leaves the bar once both its doors in "main12" are open, not before: taking it
    // here with a use left would leave a door that can never be opened.
    if (game.flag("i31_Hit") && game.flag("i31_Hit2")) game.visiblefalse(kHammer);
    if (game.flag("i47_Hit")) showLastFrame(gate);
}

// The escape does not wait for the ending scene, and keeps the clock's count for the score.
void fzoom64_gatestopfun2(GameMc1& game) {
    if (rt::ClipPtr gate = game.child(kGate)) gate->stop();
    // the drop's input lock holds until "cong"
    kit::endLevel(game, {.congDelayMs = kCongDelayMs});
}
}  // namespace

void zoom64Handler(GameMc1& game) {
    game.backFrame = "main12";
    if (rt::ClipPtr gate = game.child(kGate)) {
        bindFrame(gate, 1, [&game](const rt::ClipPtr&) { fzoom64_gatestartfun1(game); });
        gate->stop();
        bindFrame(gate, 0, [&game](const rt::ClipPtr&) { fzoom64_gatestopfun2(game); });
    }
    if (rt::ClipPtr key = game.child("fzoom64_key"))
        game.offerReward(key->child("oc"), kFinalKey, "finalkey_taken1");
}

}  // namespace wm::levels::level01
