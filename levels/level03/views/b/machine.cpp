// zoom37: the machine takes the wire at "s1", is switched on at "s2", and at "s3" takes each chain
// and ring as often as the player likes; each plays its own child a1 .. a5 and comes back to the
// bar, until the code lock of zoom38 has taken them for good.
#include "levels/level03/common/steps.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/views/b/handlers.h"

namespace wm::levels::level03 {

namespace {

constexpr int kFirstJewel = 21;  // a1 shows item 21, ... a5 item 25

// m4zoom37a1fun1 .. m4zoom37a5fun2
void bindJewels(GameMc3& g, const rt::ClipPtr& machine) {
    for (int k = 1; k <= 5; ++k) {
        const int picture = kFirstJewel + k - 1;
        bindEnds(
            machine->child("a" + std::to_string(k)), [](const rt::ClipPtr& c) { c->stop(); },
            [&g, picture](const rt::ClipPtr& c) {
                g.enabletrue();
                c->stop();
                if (!g.flag("puz10_Corrected")) g.visibletrue(picture);
                c->gotoAndStop("s1");
            });
    }
}

}  // namespace

// m4zoom37fun1 ("s1"), m4zoom37fun2 ("s2"), m4zoom37fun3 ("s3"), m4zoom37clk
void bindMachine37(GameMc3& g, const rt::ClipPtr& machine) {
    bindStageSteps(g, machine, [&g](const rt::ClipPtr& c, const std::string& stage) {
        if (stage == "s1") {
            c->stop();
            if (g.flag("switch_on"))
                c->gotoAndStop("s3");
            else if (g.flag("i20_hit"))
                c->gotoAndStop("s2");
        } else if (stage == "s2") {
            g.enabletrue();
            c->stop();
            rt::WeakClip wc = c;
            armClick(c->child("oc"), "m4zoom37clk", [&g, wc] {
                rt::ClipPtr m = wc.lock();
                if (!m) return;
                g.setFlag("switch_on");
                disarm(m->child("oc"), "m4zoom37clk");
                m->gotoAndPlay("p2");
            });
        } else if (stage == "s3") {
            g.enabletrue();
            c->stop();
            bindJewels(g, c);
        }
    });
}

}  // namespace wm::levels::level03
