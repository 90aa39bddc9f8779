// zoom57: the final lever's place and the rod. With the lever in, five buttons move the rod a step
// each in the order n1 to n5; with the gear clue viewed ("iner8") the fifth opens the clip.
#include <string>

#include "levels/level06/common/steps.h"
#include "levels/level06/game_mc6.h"
#include "levels/level06/puzzles/tap_puzzles.h"
#include "levels/level06/views/c/views_c.h"

namespace wm::levels::level06 {

namespace {

constexpr const char* kTapKey = "puzz57rodfun";
constexpr int kGearClue = 50;
constexpr int kOpenDelayMs = 600;

void disarmButtons(const rt::ClipPtr& clip) {
    for (int k = 1; k <= 5; ++k) disarm(clip->child("n" + std::to_string(k)), kTapKey);
}

void rodTap(GameMc6& g, const rt::WeakClip& weak, const std::string& button) {
    rt::ClipPtr clip = weak.lock();
    if (!clip) return;
    rt::ClipPtr rod = clip->child("rod");
    SceneState& s = g.scenes;
    if (s.puzz57.press(button) == kit::SequencePress::Cleared) {
        if (rod) rod->gotoAndStop(1);
        s.puzz57count = 0;
        return;
    }
    ++s.puzz57count;
    const std::string from = "a" + std::to_string(s.puzz57count);
    if (rod && rod->hasLabel(from)) {
        // from its stop at "a<k>" on to the next label, whose step stops it and gives input back
        rod->gotoAndStop(from);
        g.enablefalse();
        rod->play();
    }
    if (!s.puzz57.spelt() || !g.flag("puzzlesolved70")) return;
    disarmButtons(clip);
    g.setFlag("puzzlesolved51");
    g.visiblefalse(kGearClue);
    // A step of this visit: once the view is left it does nothing, so it never locks input in
    // another scene; the flag is set, and the next entry shows the clip open.
    g.later(kOpenDelayMs, [&g, weak] {
        rt::ClipPtr c = weak.lock();
        if (!c) return;
        g.enablefalse();
        c->gotoAndPlay("a2");
    });
}

void midpuzz57(GameMc6& g, const rt::ClipPtr& clip) {
    stopAndUnlock(g, clip);
    rt::ClipPtr rod = clip->child("rod");
    if (rod) rod->gotoAndStop(1);
    if (g.flag("puzzlesolved51")) return showLastFrame(clip);
    if (rod) {
        bindAtLabel(rod, "a1", [](const rt::ClipPtr& r) { r->stop(); });  // puzz57roda1
        for (int k = 2; k <= 6; ++k)                                      // puzz57roda2 .. 6
            bindAtLabel(rod, "a" + std::to_string(k), [&g](const rt::ClipPtr& r) { stopAndUnlock(g, r); });
    }
    g.scenes.puzz57.reset();
    g.scenes.puzz57count = 0;
    rt::WeakClip weak = clip;
    for (int k = 1; k <= 5; ++k) {
        const std::string name = "n" + std::to_string(k);
        armClick(clip->child(name), kTapKey, [&g, weak, name] { rodTap(g, weak, name); });
    }
}

}  // namespace

void bindRod(GameMc6& g) {
    rt::ClipPtr clip = g.child("puzz57");
    if (!clip) return;
    bindEnds(
        clip,
        [&g](const rt::ClipPtr& c) {  // startpuzz57
            c->stop();
            if (g.flag("finlever_hit")) toLabel(c, "a2");
        },
        [&g](const rt::ClipPtr& c) { stopAndUnlock(g, c); });  // stoppuzz57
    bindAtLabel(clip, "a2", [&g](const rt::ClipPtr& c) { midpuzz57(g, c); });
}

}  // namespace wm::levels::level06
