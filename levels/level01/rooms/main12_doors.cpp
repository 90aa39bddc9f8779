// "main12": the final door, which takes the weight with chain once the flower locker of "zoom62" is
// open and leads to "zoom64".
#include "levels/level01/common/steps.h"
#include "levels/level01/game_mc1.h"
#include "levels/level01/rooms/room_clips.h"

namespace wm::levels::level01 {

namespace {
constexpr const char* kFinalDoor = "fmain12_finaldoor";

void fmain12_finaldoorcallfun1(GameMc1& game) {
    rt::ClipPtr door = game.child(kFinalDoor);
    if (!door) return;
    door->stop();
    showAsButton(door->child("zoom62"));
    if (rt::ClipPtr locker = door->child("fmain12_flolocker")) {
        locker->stop();
        if (game.flag("num20_Corrected")) showLastFrame(locker);
    }
    if (game.flag("i43_Hit")) showLastFrame(door);
}

void fmain12_finaldoorcallfun2(GameMc1& game) {
    rt::ClipPtr door = game.child(kFinalDoor);
    if (!door) return;
    game.enabletrue();
    door->stop();
    showAsButton(door->child("zoom64"));
}
}  // namespace

void bindFinalDoor(GameMc1& game) {
    rt::ClipPtr door = game.child(kFinalDoor);
    if (!door) return;
    bindFirstAndLast(
        door, [&game](const rt::ClipPtr&) { fmain12_finaldoorcallfun1(game); },
        [&game](const rt::ClipPtr&) { fmain12_finaldoorcallfun2(game); });
}

}  // namespace wm::levels::level01
