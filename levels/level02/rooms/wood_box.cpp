// "iner4": the wood box (item 20). One click opens it; the clue paper inside (item 45) is taken
// from its last frame. Once the paper is out, the kit takes the empty box out of the bar when
// this close-up closes and at every game start.
#include "levels/level02/game_mc2.h"
#include "levels/level02/common/clip_steps.h"
#include "levels/level02/rooms/room_handlers.h"

namespace wm::levels::level02 {

namespace {

void startpuzin4(GameMc2& g, const rt::ClipPtr& box) {
    box->stop();
    if (g.flag("puzzlesolved45")) return showLastFrame(box);
    g.Click_Movefun(box, box, "puzzlesolved45", "a1", "bankclick");
}

void stoppuzin4(GameMc2& g, const rt::ClipPtr& box) {
    box->stop();
    g.enabletrue();
    g.offerReward(box->child("mc"), 45, "lockclue");  // hidden once taken
}

}  // namespace

void iner4Handler(GameMc2& g) {
    bindEnds(g.child("puzin4"), [&g](const rt::ClipPtr& c) { startpuzin4(g, c); },
             [&g](const rt::ClipPtr& c) { stoppuzin4(g, c); });
}

}  // namespace wm::levels::level02
