// The gates of "main4" (to "main6") and "main10" (to "main11"). Each opens in its close view
// ("zoom31", "zoom51"), which sends the player back here; from then on it stands open.
#include "levels/level01/close_views_1/view_steps.h"
#include "levels/level01/game_mc1.h"
#include "levels/level01/rooms/frame_steps.h"
#include "levels/level01/rooms/room_clips.h"

namespace wm::levels::level01 {

namespace {
// This gate sits inside Gatemc, hence the two-part path; the gate of "main10" is found by a single
// name.
constexpr const char* kGate4 = "Gatemc/Gatemc_door";
constexpr const char* kGate10 = "Fmain10Gatemc_door";
}  // namespace

// Both callbacks capture only the game and look the gate up again when they run, so neither holds
// on to the clip.
void bindMain4Gate(GameMc1& game) {
    rt::ClipPtr gate = game.child(kGate4);
    if (!gate) return;
    bindFirstAndLast(
        gate, [&game](const rt::ClipPtr&) { Gatemc_door_starffun(game); },
        [&game](const rt::ClipPtr&) { Gatemc_door_starffun2(game); });
}

// Step of the shut gate. Once i22_Hit is set it goes on to the last frame, where the step below
// deals with the way through.
void Gatemc_door_starffun(GameMc1& game) {
    rt::ClipPtr gate = game.child(kGate4);
    if (!gate) return;
    showAsButton(gate->child("zoom31"));
    gate->stop();
    if (game.flag("i22_Hit")) showLastFrame(gate);
}

void Gatemc_door_starffun2(GameMc1& game) {
    rt::ClipPtr gate = game.child(kGate4);
    if (!gate) return;
    // "main6" is fetched here and not in the first step, because it stands on the open gate only.
    showAsButton(gate->child("main6"));
    gate->stop();
}

void bindMain10Gate(GameMc1& game) {
    rt::ClipPtr gate = game.child(kGate10);
    if (!gate) return;
    bindFirstAndLast(
        gate, [&game](const rt::ClipPtr&) { Fmain10Gatemc_doorstarffun(game); },
        [&game](const rt::ClipPtr&) { Fmain10Gatemc_doorstarffun2(game); });
}

void Fmain10Gatemc_doorstarffun(GameMc1& game) {
    rt::ClipPtr gate = game.child(kGate10);
    if (!gate) return;
    gate->stop();
    showAsButton(gate->child("zoom51"));
    // Without i34_Hit the gate rests on its shut frame, with "zoom51" to click.
    if (game.flag("i34_Hit")) showLastFrame(gate);
}

void Fmain10Gatemc_doorstarffun2(GameMc1& game) {
    rt::ClipPtr gate = game.child(kGate10);
    if (!gate) return;
    gate->stop();
    showAsButton(gate->child("main11"));
}

}  // namespace wm::levels::level01
