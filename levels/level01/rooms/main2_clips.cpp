// The street lamp of "main2".
#include "levels/level01/common/steps.h"
#include "levels/level01/game_mc1.h"
#include "levels/level01/rooms/room_clips.h"

namespace wm::levels::level01 {

namespace {
constexpr const char* kLamp = "fmain2_streetlamp";

// The lamp's copy of the post of "zoom20": open once the post was opened there.
void restorePost(GameMc1& game, const rt::ClipPtr& lamp) {
    rt::ClipPtr post = lamp->child("fmain2_post");
    if (!post) return;
    post->stop();
    if (game.flag("postclick_squre")) showLastFrame(post);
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
}  // namespace

void bindStreetLamp(GameMc1& game) {
    rt::ClipPtr lamp = game.child(kLamp);
    if (!lamp) return;
    bindFirstAndLast(
        lamp, [&game](const rt::ClipPtr&) { fmain2_streetlamp_startfun1(game); },
        [&game](const rt::ClipPtr&) { fmain2_streetlamp_stopfun2(game); });
}

}  // namespace wm::levels::level01
