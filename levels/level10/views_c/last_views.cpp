// The last chain of room 5 before the way out: the tile swap, the spanner and the slide, the
// clue and the knife's lock. The drop targets are rows of stateful_views.cpp.
#include "kit/scene/clip_steps.h"
#include "levels/level10/common/lock_views.h"
#include "levels/level10/game_mc10.h"
#include "levels/level10/views_c/handlers.h"

namespace wm::levels::level10 {

void zoom51Handler(GameMc10& g) {
    g.backFrame = "main5";
    g.puzzles.swap51.bind(g.child("puzz51"));
}

void zoom52Handler(GameMc10& g) {
    g.backFrame = "main5";
    rt::ClipPtr clip = g.child("puzz52");
    if (!clip) return g.warn("no puzz52 in zoom52");
    clip->stop();
    // midpuzz52: the slide's stage; solved, on to the rewards
    kit::bindAtLabel(clip, "a2", [&g](const rt::ClipPtr& c) {
        c->stop();
        g.enabletrue();
        if (g.flag("puzzlesolved426")) return kit::showLastFrame(c);
        g.puzzles.slide52.start(c);
    });
    kit::bindFirstAndLast(
        clip,
        [&g](const rt::ClipPtr& c) {
            c->stop();
            if (g.flag("spanner_hit")) c->gotoAndStop("a2");
        },
        // stoppuzz52: both rewards at once, either taken first
        [&g](const rt::ClipPtr& c) {
            c->stop();
            g.enabletrue();
            g.offerReward(c->child("mc"), 32, "trianglesymbol", 1);
            g.offerReward(c->child("mc1"), 33, "rope", 2);
        });
}

void zoom54Handler(GameMc10& g) {
    g.backFrame = "main5";
    g.setFlag("puzzlesolved62");
}

void zoom55Handler(GameMc10& g) {
    enterStatefulViewC(g, "zoom55");
    if (g.flag("trianglesymbol_hit") && g.flag("puzzlesolved62")) g.setFlag("puzzlesolved63");
}

void backArrowOnlyC(GameMc10& g, const char* view) { setBack(g, view); }

}  // namespace wm::levels::level10
