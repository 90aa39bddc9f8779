// zoom41, seven buttons pressed in order n1 to n7 once zoom39's chain has ended (the kit's
// sequence clip), and zoom45, four levers each pulled once. The levers' delayed steps belong to
// the visit: once the view is left they do nothing, so they never lock input or play a clip in
// another scene; the flags set at the press make the next entry show the result.
#include <string>

#include "levels/level06/common/steps.h"
#include "levels/level06/game_mc6.h"
#include "levels/level06/views/b/views_b.h"

namespace wm::levels::level06 {

namespace {

constexpr int kLeverDelayMs = 200;

std::string leverFlag(int k) { return "puzzlesolved" + std::to_string(27 + k); }

bool allLevers(const GameMc6& g) {
    for (int k = 1; k <= 4; ++k)
        if (!g.flag(leverFlag(k))) return false;
    return true;
}

void pullLever(GameMc6& g, const rt::WeakClip& weak, int k) {  // l1fun .. l4fun
    rt::ClipPtr lever = weak.lock();
    if (!lever) return;
    g.playsound("kesfoclick");
    disarm(lever, "l" + std::to_string(k) + "fun");
    g.setFlag(leverFlag(k));
    g.later(kLeverDelayMs, [&g, weak] {
        rt::ClipPtr l = weak.lock();
        if (!l) return;
        g.enablefalse();
        l->play();
    });
}

}  // namespace

void bindLevers45(GameMc6& g) {
    if (allLevers(g)) g.setFlag("puzzlesolved55");
    for (int k = 1; k <= 4; ++k) {
        rt::ClipPtr lever = g.child("l" + std::to_string(k));
        if (!lever) continue;
        lever->stop();
        bindEnds(
            lever,
            [&g, k](const rt::ClipPtr& l) {  // startpuzz45l1 .. l4
                l->stop();
                if (g.flag(leverFlag(k))) return showLastFrame(l);
                rt::WeakClip weak = l;
                armClick(l, "l" + std::to_string(k) + "fun", [&g, weak, k] { pullLever(g, weak, k); });
            },
            [&g](const rt::ClipPtr& l) {  // stoppuzz45l1 .. l4
                stopAndUnlock(g, l);
                if (allLevers(g)) g.setFlag("puzzlesolved55");
            });
    }
}

}  // namespace wm::levels::level06
