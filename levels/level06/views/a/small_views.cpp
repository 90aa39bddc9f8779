// zoom19's battery and wire socket, zoom25's batteries with their text box, and zoom7's text box
// that says the fire stick needs the snow bomb first.
#include "levels/level06/common/steps.h"
#include "levels/level06/game_mc6.h"
#include "levels/level06/views/a/views_a.h"

namespace wm::levels::level06 {

namespace {

// A text box on frame 1 (hidden), shown on frame 2 with its button, closed on frame 3.
void bindTextBox(GameMc6& g, const char* name, const char* button, const char* closedOnce, const char* closes) {
    rt::ClipPtr box = g.child(name);
    if (!box) return;
    bindEnds(
        box,
        [&g, closedOnce](const rt::ClipPtr& b) {  // startpop2, startpop125
            stopAndUnlock(g, b);
            if (g.flag(closedOnce)) b->gotoAndStop(3);
        },
        [&g](const rt::ClipPtr& b) { stopAndUnlock(g, b); });  // stoppop2, stoppop125
    rt::WeakClip weak = box;
    bindFrame(box, 2, [&g, button, closes, weak](const rt::ClipPtr& b) {  // midpop2, midpop125
        stopAndUnlock(g, b);
        const std::string key = std::string("close ") + button;
        armClick(b->child(button), key, [&g, weak, button, closes, key] {  // opfun2, opfun3
            rt::ClipPtr bx = weak.lock();
            if (!bx) return;
            g.enabletrue();
            g.setFlag(closes);
            disarm(bx->child(button), key);
            bx->gotoAndStop(3);
        });
    });
}

}  // namespace

void bindWires(GameMc6& g) {
    rt::ClipPtr clip = g.child("puzz19");
    if (!clip) return;
    bindEnds(
        clip,
        [&g](const rt::ClipPtr& c) {  // startpuzz19
            c->stop();
            if (g.flag("bigbattery_hit")) c->gotoAndStop(2);
        },
        [&g](const rt::ClipPtr& c) { stopAndUnlock(g, c); });  // stoppuzz19
    bindFrame(clip, 2, [&g](const rt::ClipPtr& c) {  // midpuzz19
        stopAndUnlock(g, c);
        if (g.flag("puzzlesolved11")) return showLastFrame(c);
        showHoles(g, c, 2, "wire_hit");
    });
}

void bindBatteriesBox(GameMc6& g) {
    bindEnds(
        g.child("puzz25"),
        [&g](const rt::ClipPtr& c) {  // startpuzz25
            c->stop();
            if (g.flag("batteries_hit")) showLastFrame(c);
        },
        [&g](const rt::ClipPtr& c) {  // stoppuzz25: the box shows until zoom26's lock is open
            stopAndUnlock(g, c);
            if (!g.flag("puzzlesolved15"))
                if (rt::ClipPtr box = g.child("pop1")) box->gotoAndStop(2);
        });
    bindTextBox(g, "pop1", "btn", "puzzlesolved15", "puzzlesolved73");
}

void bindCarBox(GameMc6& g) { bindTextBox(g, "pop2", "btn1", "puzzlesolved72", "puzzlesolved72"); }

}  // namespace wm::levels::level06
