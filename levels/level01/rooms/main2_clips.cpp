// The door and the street lamp of "main2".
#include "levels/level01/close_views_1/view_steps.h"
#include "levels/level01/game_mc1.h"
#include "levels/level01/rooms/frame_steps.h"
#include "levels/level01/rooms/room_clips.h"
#include "levels/level01/tables/sounds.h"

namespace wm::levels::level01 {

namespace {
constexpr const char* kDoor = "main2_door";
constexpr const char* kLamp = "fmain2_streetlamp";

// The lamp's copy of the post of "zoom20": open once the post was opened there.
void restorePost(GameMc1& game, const rt::ClipPtr& lamp) {
    rt::ClipPtr post = lamp->child("fmain2_post");
    if (!post) return;
    post->stop();
    if (game.flag("postclick_squre")) showLastFrame(post);
}
}  // namespace

void bindMain2Door(GameMc1& game) {
    rt::ClipPtr door = game.child(kDoor);
    if (!door) return;
    bindFirstAndLast(
        door, [&game](const rt::ClipPtr&) { main2_door_startfun1(game); },
        [&game](const rt::ClipPtr&) { main2_door_stopfun2(game); });
}

// The key was used in "zoom16": the door opens once, with its sound, while the player watches;
// on every later entry it stands open.
void main2_door_startfun1(GameMc1& game) {
    rt::ClipPtr door = game.child(kDoor);
    if (!door) return;
    door->stop();
    showAsButton(door->child("zoom16"));
    if (!game.flag("i18_Hit")) return;
    if (game.flag("main2_door_open")) {
        showLastFrame(door);
        return;
    }
    game.enablefalse();
    game.playsound(kDoorOpen);
    door->gotoAndPlay(2);
}

void main2_door_stopfun2(GameMc1& game) {
    rt::ClipPtr door = game.child(kDoor);
    if (!door) return;
    game.enabletrue();
    showAsButton(door->child("main3"));
    door->stop();
    game.setFlag("main2_door_open");
}

void bindStreetLamp(GameMc1& game) {
    rt::ClipPtr lamp = game.child(kLamp);
    if (!lamp) return;
    bindFirstAndLast(
        lamp, [&game](const rt::ClipPtr&) { fmain2_streetlamp_startfun1(game); },
        [&game](const rt::ClipPtr&) { fmain2_streetlamp_stopfun2(game); });
}

void fmain2_streetlamp_startfun1(GameMc1& game) {
    rt::ClipPtr lamp = game.child(kLamp);
    if (!lamp) return;
    lamp->stop();
    restorePost(game, lamp);
    if (game.flag("i7_Hit")) showLastFrame(lamp);
}

void fmain2_streetlamp_stopfun2(GameMc1& game) {
    rt::ClipPtr lamp = game.child(kLamp);
    if (!lamp) return;
    game.enabletrue();
    lamp->stop();
    restorePost(game, lamp);
}

}  // namespace wm::levels::level01
