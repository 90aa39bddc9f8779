// zoom41, seven buttons pressed in order n1 to n7 once zoom39's chain has ended, and zoom45, four
// levers each pulled once. Their delayed steps belong to the visit: once the view is left they
// do nothing, so they never lock input or play a clip in another scene; the flags set at the
// press make the next entry show the result.
#include <string>

#include "levels/level06/common/steps.h"
#include "levels/level06/game_mc6.h"
#include "levels/level06/puzzles/tap_puzzles.h"
#include "levels/level06/views_2/views_2.h"

namespace wm::levels::level06 {

namespace {

constexpr const char* kButtonKey = "puzz41fun";
constexpr int kOpenDelayMs = 300;
constexpr int kLeverDelayMs = 200;
constexpr int kMultimeter = 33;

void press41(GameMc6& g, const rt::WeakClip& weak, const std::string& button) {
    rt::ClipPtr clip = weak.lock();
    if (!clip) return;
    if (g.scenes.puzz41.press(button) != kit::SequencePress::Spelt) return;
    if (!g.flag("puzzlesolved23")) return;
    for (int k = 1; k <= 7; ++k) disarm(clip->child("n" + std::to_string(k)), kButtonKey);
    g.setFlag("puzzlesolved24");
    g.later(kOpenDelayMs, [&g, weak] {
        rt::ClipPtr c = weak.lock();
        if (!c) return;
        g.enablefalse();
        c->gotoAndPlay(2);
    });
}

void startpuzz41(GameMc6& g, const rt::ClipPtr& clip) {
    clip->stop();
    if (g.flag("puzzlesolved24")) return showLastFrame(clip);
    g.scenes.puzz41.reset();
    rt::WeakClip weak = clip;
    for (int k = 1; k <= 7; ++k) {
        const std::string name = "n" + std::to_string(k);
        armClick(clip->child(name), kButtonKey, [&g, weak, name] { press41(g, weak, name); });
    }
}

void stoppuzz41(GameMc6& g, const rt::ClipPtr& clip) {
    clip->stop();
    g.enabletrue();
    if (rt::ClipPtr mc = clip->child("mc")) {
        if (g.flag("voltmeter"))
            mc->setVisible(false);
        else
            g.object_takenfun(mc, kMultimeter, "voltmeter");
    }
}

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

void bindSequence41(GameMc6& g) {
    bindEnds(
        g.child("puzz41"), [&g](const rt::ClipPtr& c) { startpuzz41(g, c); },
        [&g](const rt::ClipPtr& c) { stoppuzz41(g, c); });
}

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
                l->stop();
                g.enabletrue();
                if (allLevers(g)) g.setFlag("puzzlesolved55");
            });
    }
}

}  // namespace wm::levels::level06
