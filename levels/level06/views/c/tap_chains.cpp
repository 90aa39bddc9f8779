// zoom48, two buttons pressed 24 times in a fixed order once the battery box is full (the kit's
// sequence clip); zoom49's dots tapped in the order of puzz49arr once the dot clue was viewed;
// zoom54, a box for two balls.
#include <string>

#include "levels/level06/common/steps.h"
#include "levels/level06/game_mc6.h"
#include "levels/level06/views/c/views_c.h"

namespace wm::levels::level06 {

namespace {

constexpr const char* kDotKey = "puzz49clickfun";
constexpr int kDotCluePaper = 40;

// --- zoom49

void drawLines(const rt::ClipPtr& clip, int first, int last, int frame) {
    for (int k = first; k <= last; ++k) toFrame(clip->child("w" + std::to_string(k)), frame);
}

void puzz49clickfun(GameMc6& g, const rt::WeakClip& weak, int dot) {
    rt::ClipPtr clip = weak.lock();
    if (!clip) return;
    DotPath& path = g.scenes.puzz49;
    if (!path.tap(dot)) {
        g.scenes.puzz49str.clear();
        drawLines(clip, 1, kLines, 1);
        return;
    }
    g.scenes.puzz49str = std::to_string(dot);
    // puzz49checky
    if (path.complete() && g.flag("puzzlesolved56")) {
        for (int k = 1; k <= kDots; ++k) disarm(clip->child("n" + std::to_string(k)), kDotKey);
        g.visiblefalse(kDotCluePaper);
        g.setFlag("puzzlesolved49");
        g.later(300, [weak] {
            if (rt::ClipPtr c = weak.lock()) c->gotoAndPlay("a2");
        });
    }
    for (const Stroke& s : puzz49strokes)
        if (path.count() == s.atCount) drawLines(clip, s.firstLine, s.lastLine, 2);
}

}  // namespace

void armDotPath(kit::GameMc& game, const rt::ClipPtr& clip) {
    auto& g = static_cast<GameMc6&>(game);
    if (g.flag("puzzlesolved49")) return toLabel(clip, "a3");
    g.scenes.puzz49str.clear();
    g.scenes.puzz49.reset();
    rt::WeakClip weak = clip;
    for (int k = 1; k <= kDots; ++k)
        armClick(clip->child("n" + std::to_string(k)), kDotKey, [&g, weak, k] { puzz49clickfun(g, weak, k); });
    drawLines(clip, 1, kLines, 1);
}

void bindTwoButtons(GameMc6& g) { g.puzzles.buttons48.bind(g.child("puzz48")); }

void bindButtonBox(GameMc6& g) {
    bindEnds(
        g.child("puzz54"),
        [&g](const rt::ClipPtr& c) {  // startpuzz54
            c->stop();
            if (g.flag("puzzlesolved39")) return showLastFrame(c);
            showHoles(g, c, 2, "btn_hit");
        },
        [&g](const rt::ClipPtr& c) {  // stoppuzz54
            stopAndUnlock(g, c);
            g.offerReward(c->child("mc"), 45, "yellowarrowbtn", 1);
            g.offerReward(c->child("mc1"), 50, "gearclue", 2);
        });
}

}  // namespace wm::levels::level06
