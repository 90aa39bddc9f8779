// zoom52: the two coins go in through a1 in either order (the drop rules); the second makes the
// slot open onto the toy machine.
#include "levels/level03/common/steps.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/views/b/handlers.h"

namespace wm::levels::level03 {

// m5zoom52fun1, m5zoom52fun2, m5zoom52a1fun1, m5zoom52a1fun2
void bindCoinSlot52(GameMc3& g, const rt::ClipPtr& slot) {
    rt::WeakClip ws = slot;
    bindEnds(
        slot,
        [&g, ws](const rt::ClipPtr& c) {
            c->stop();
            if (g.flag("i36_hit") && g.flag("i37_hit")) return showLastFrame(c);
            bindEnds(
                c->child("a1"), [](const rt::ClipPtr& a) { a->stop(); },
                [&g, ws](const rt::ClipPtr& a) {
                    g.enabletrue();
                    a->stop();
                    if (!g.flag("i37_hit")) return;
                    if (rt::ClipPtr s = ws.lock()) showLastFrame(s);
                });
        },
        [&g](const rt::ClipPtr& c) {
            g.enabletrue();
            c->stop();
            offerItem(g, c, "obj1", 38);
        });
}

}  // namespace wm::levels::level03
