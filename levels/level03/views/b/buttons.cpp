// zoom48: four buttons, each pressed once for good in any order; together the condition of the
// code lock of zoom49. Pressing plays the button with input left free.
#include "levels/level03/common/steps.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/tables/locks.h"
#include "levels/level03/views/b/handlers.h"

namespace wm::levels::level03 {

// m5zoom48a1fun1 .. m5zoom48a4fun2, m5zoom48a1clk .. m5zoom48a4clk
void bindButtons48(GameMc3& g, const rt::ClipPtr& panel) {
    if (!panel) return;
    panel->stop();
    for (int k = 1; k <= 4; ++k) {
        const std::string flagName = "button" + std::to_string(k) + "_pressed";
        bindEnds(
            panel->child("a" + std::to_string(k)),
            [&g, flagName](const rt::ClipPtr& b) {
                b->stop();
                if (g.flag(flagName)) return showLastFrame(b);
                rt::WeakClip wb = b;
                armClick(b, "m5zoom48clk", [&g, wb, flagName] {
                    rt::ClipPtr c = wb.lock();
                    if (!c) return;
                    g.playsound(kDialClick);
                    g.setFlag(flagName);
                    c->removeEventListener(rt::EventType::Click, "m5zoom48clk");
                    c->setButtonMode(false);
                    c->gotoAndPlay(2);
                });
            },
            [&g](const rt::ClipPtr& b) {
                g.enabletrue();
                b->stop();
            });
    }
}

void zoom48Handler(GameMc3& g) {
    g.backFrame = "main5";
    rt::ClipPtr panel = g.child("m5zoom48");
    if (!panel) return g.warn("zoom48 has no buttons m5zoom48");
    bindButtons48(g, panel);
}

}  // namespace wm::levels::level03
