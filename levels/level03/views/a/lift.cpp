// The lift of "main3", worked here: the button fitted (a drop rule), then pressed. Before the code
// lock of zoom10 is solved a press shows the message panel instead, once until it is closed.
#include "levels/level03/common/steps.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/views/a/handlers.h"

namespace wm::levels::level03 {

namespace {

// zm19panelfun1, zm19panelfun2, zm19panelclk
void bindPanel(GameMc3& g, const rt::ClipPtr& panel) {
    bindEnds(
        panel, [](const rt::ClipPtr& c) { c->stop(); },
        [&g](const rt::ClipPtr& c) {
            c->stop();
            g.enabletrue();
            rt::WeakClip wc = c;
            armClick(c->child("btn"), "zm19panelclk", [&g, wc] {
                g.clearFlag("zm19panel_clicked");
                if (rt::ClipPtr p = wc.lock()) p->gotoAndStop(1);
            });
        });
}

// m3zoom19clk
void pressLift(GameMc3& g, const rt::ClipPtr& lift) {
    if (g.flag("puz18_Corrected")) {
        g.setFlag("liftbutton_clicked");
        disarm(lift->child("oc"), "m3zoom19clk");
        lift->gotoAndPlay("p2");
        g.enablefalse();
        return;
    }
    if (g.flag("zm19panel_clicked")) return;
    g.setFlag("zm19panel_clicked");
    if (rt::ClipPtr panel = g.child("zm19panel")) panel->gotoAndStop(panel->totalFrames());
}

}  // namespace

// m3zoom19fun1 ("s1"), m3zoom19fun2 ("s2"), m3zoom19fun3 ("s3")
void bindLift19(GameMc3& g, const rt::ClipPtr& lift) {
    if (rt::ClipPtr panel = g.child("zm19panel")) bindPanel(g, panel);
    bindStageSteps(g, lift, [&g](const rt::ClipPtr& c, const std::string& stage) {
        c->stop();
        if (stage == "s1") {
            if (g.flag("liftbutton_clicked"))
                c->gotoAndStop("s3");
            else if (g.flag("i14_hit"))
                c->gotoAndStop("s2");
        } else if (stage == "s2") {
            g.enabletrue();
            if (g.flag("liftbutton_clicked")) return c->gotoAndStop("s3");
            rt::WeakClip wc = c;
            armClick(c->child("oc"), "m3zoom19clk", [&g, wc] {
                if (rt::ClipPtr l = wc.lock()) pressLift(g, l);
            });
        } else if (stage == "s3") {
            g.enabletrue();
            goToRoom(g, "main4");
        }
    });
}

}  // namespace wm::levels::level03
