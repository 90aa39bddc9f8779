// The two doors of "main7", to "main8" and "main9": one click opens each, with no animation and
// no input lock, and it stays open.
#include "levels/level01/close_views_1/view_steps.h"
#include "levels/level01/game_mc1.h"
#include "levels/level01/puzzles/puzzle_controls.h"
#include "levels/level01/rooms/frame_steps.h"
#include "levels/level01/rooms/room_clips.h"
#include "levels/level01/tables/sounds.h"

namespace wm::levels::level01 {

namespace {

struct Door {
    const char* clip;
    const char* openFlag;
    const char* hotspot;  // the way through, on the open door
    void (*start)(GameMc1&);
    void (*click)(GameMc1&);
    void (*stop)(GameMc1&);
};

constexpr Door kDoors[] = {
    {"fmain7_BDoor1", "fmain7_BDoor1_open1", "main8", fmain7_BDoor1starfun1, fmain7_BDoor1_clickfun,
     fmain7_BDoor1stopfun1},
    {"fmain7_BDoor2", "fmain7_BDoor2_open1", "main9", fmain7_BDoor2starfun1, fmain7_BDoor2_clickfun,
     fmain7_BDoor2stopfun1},
};

void start(GameMc1& game, const Door& d) {
    rt::ClipPtr door = game.child(d.clip);
    if (!door) return;
    door->stop();
    if (game.flag(d.openFlag)) {
        showLastFrame(door);
        return;
    }
    armClick(door, "clickfun", [&game, &d] { d.click(game); });
}

void click(GameMc1& game, const Door& d) {
    rt::ClipPtr door = game.child(d.clip);
    if (!door) return;
    // Opened for good: a later click on the way through must not sound the door again.
    disarm(door, "clickfun");
    game.setFlag(d.openFlag);
    game.playsound(kDoorOpen);
    door->gotoAndStop(2);
}

void stop(GameMc1& game, const Door& d) {
    rt::ClipPtr door = game.child(d.clip);
    if (!door) return;
    door->stop();
    showAsButton(door->child(d.hotspot));
}

}  // namespace

void bindMain7Doors(GameMc1& game) {
    for (const Door& d : kDoors) {
        rt::ClipPtr door = game.child(d.clip);
        if (!door) continue;
        bindFirstAndLast(
            door, [&game, &d](const rt::ClipPtr&) { d.start(game); },
            [&game, &d](const rt::ClipPtr&) { d.stop(game); });
    }
}

void fmain7_BDoor1starfun1(GameMc1& game) { start(game, kDoors[0]); }
void fmain7_BDoor1_clickfun(GameMc1& game) { click(game, kDoors[0]); }
void fmain7_BDoor1stopfun1(GameMc1& game) { stop(game, kDoors[0]); }
void fmain7_BDoor2starfun1(GameMc1& game) { start(game, kDoors[1]); }
void fmain7_BDoor2_clickfun(GameMc1& game) { click(game, kDoors[1]); }
void fmain7_BDoor2stopfun1(GameMc1& game) { stop(game, kDoors[1]); }

}  // namespace wm::levels::level01
