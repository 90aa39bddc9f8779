// zoom28: five places for five symbols. The drop rules fill them (each place turns opaque) and,
// 300 ms after the fifth, play the socket open; the wood box lies inside.
#include <string>

#include "levels/level02/game_mc2.h"
#include "levels/level02/views/b/handlers.h"
#include "levels/level02/common/clip_steps.h"

namespace wm::levels::level02 {

namespace {

constexpr int kPlaces = 5;
constexpr int kSolvedFrame = 3;  // the open socket, as the room copy shows it

void offerWoodBox(GameMc2& g, const rt::ClipPtr& socket) { g.offerReward(socket->child("mc"), 20, "yellowbox", 1); }

void startpuzz28(GameMc2& g, const rt::ClipPtr& socket) {
    socket->stop();
    if (g.flag("puzzlesolved24")) {
        socket->gotoAndStop(kSolvedFrame);
        // A box left lying is offered on the solved frame too: only the last frame offers it
        // otherwise, and the socket never plays there again.
        offerWoodBox(g, socket);
        return;
    }
    for (int k = 1; k <= kPlaces; ++k)
        if (rt::ClipPtr place = socket->child("i" + std::to_string(k)))
            place->setAlpha(g.flag("symbol_hit" + std::to_string(k)) ? 1 : 0);
}

void stoppuzz28(GameMc2& g, const rt::ClipPtr& socket) {
    socket->stop();
    g.enabletrue();
    offerWoodBox(g, socket);
}

}  // namespace

void zoom28Handler(GameMc2& g) {
    g.backFrame = "main3";
    bindFirstAndLast(g.child("puzz28"), [&g](const rt::ClipPtr& c) { startpuzz28(g, c); },
                     [&g](const rt::ClipPtr& c) { stoppuzz28(g, c); });
}

}  // namespace wm::levels::level02
