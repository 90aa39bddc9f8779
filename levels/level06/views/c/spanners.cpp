// zoom53: four spanner places, then the minus ball and the handle. The spanners' drops play their
// own clips s1 to s4 under the input lock; the fourth sets puzzlesolved37 and plays puzz53 on to
// "a2" (frame 7), where the ball lies and, once it is taken, the handle opens the rest. The clip's
// first end sends the player to zoom12.
#include <string>

#include "levels/level06/common/steps.h"
#include "levels/level06/game_mc6.h"
#include "levels/level06/tables/dial_locks.h"
#include "levels/level06/views/c/views_c.h"

namespace wm::levels::level06 {

namespace {

constexpr int kBallPicture = 17;

void startpuzz53(GameMc6& g, const rt::ClipPtr& clip) {
    clip->stop();
    if (g.flag("puzzlesolved37")) return toLabel(clip, "a2");
    for (int k = 1; k <= 4; ++k) {
        const std::string hit = "spanner_hit" + std::to_string(k);
        bindEnds(
            clip->child("s" + std::to_string(k)),
            [&g, hit](const rt::ClipPtr& s) {  // startpuzz53s1 .. s4
                s->stop();
                if (g.flag(hit)) showLastFrame(s);
            },
            [&g](const rt::ClipPtr& s) { stopAndUnlock(g, s); });  // stoppuzz53s1 .. s4
    }
}

void stoppuzz53(GameMc6& g, const rt::ClipPtr& clip) {
    stopAndUnlock(g, clip);
    if (g.flag("puzzlesolved53")) return;
    g.setFlag("puzzlesolved53");
    if (levelShows(g, "zoom53")) goToRoom(g, "zoom12");
}

}  // namespace

void midpuzz53(GameMc6& g) {
    rt::ClipPtr clip = g.child("puzz53");
    if (!clip) return;
    stopAndUnlock(g, clip);
    if (g.flag("puzzlesolved38")) return showLastFrame(clip);
    if (g.flag("minusball3"))
        if (rt::ClipPtr h1 = clip->child("h1")) g.Click_Movefun(h1, clip, "puzzlesolved38", "a1", kClickSound);
    if (rt::ClipPtr mc = clip->child("mc")) {
        if (g.flag("minusball3"))
            mc->setVisible(false);
        else
            g.object_takenfun(mc, kBallPicture, "minusball3");
    }
}

void bindSpanners(GameMc6& g) {
    rt::ClipPtr clip = g.child("puzz53");
    if (!clip) return;
    bindEnds(
        clip, [&g](const rt::ClipPtr& c) { startpuzz53(g, c); }, [&g](const rt::ClipPtr& c) { stoppuzz53(g, c); });
    bindAtLabel(clip, "a2", [&g](const rt::ClipPtr&) { midpuzz53(g); });
}

}  // namespace wm::levels::level06
