// zoom30: 13 cells of sliding tiles (the kit's sliding tiles on puzz30tiles); the goal counts, and
// the skip button shows, only once the print paper's close-up was opened. Solved or skipped, the
// print paper leaves the bar and the clip opens on its two items.
#include <string>

#include "levels/level06/common/steps.h"
#include "levels/level06/game_mc6.h"
#include "levels/level06/views_1/views_1.h"

namespace wm::levels::level06 {

namespace {

constexpr const char* kCellKey = "puzz30fun";
constexpr const char* kSkipKey = "puzz30";
constexpr int kPrintPaper = 27;
constexpr int kOpenDelayMs = 300;

void showCells(GameMc6& g, const rt::ClipPtr& clip) {
    for (int k = 1; k <= kTileCells; ++k) toFrame(clip->child("n" + std::to_string(k)), g.scenes.puzz30.picture(k));
}

// what a solved goal check and the skip both do
void solved(GameMc6& g, const rt::WeakClip& weak) {
    rt::ClipPtr clip = weak.lock();
    if (!clip) return;
    for (int k = 1; k <= kTileCells; ++k) disarm(clip->child("n" + std::to_string(k)), kCellKey);
    g.visiblefalse(kPrintPaper);
    g.setFlag("puzzlesolved45");
    g.later(kOpenDelayMs, [weak] {
        if (rt::ClipPtr c = weak.lock()) c->gotoAndPlay(2);
    });
}

void startpuzz30(GameMc6& g, const rt::ClipPtr& clip) {
    clip->stop();
    if (g.flag("puzzlesolved45")) return showLastFrame(clip);
    g.scenes.puzz30.reset();  // puzz30getpos
    rt::WeakClip weak = clip;
    for (int k = 1; k <= kTileCells; ++k)
        armClick(clip->child("n" + std::to_string(k)), kCellKey, [&g, weak, k] {
            g.scenes.puzz30.move(k);  // a move is immediate: no tween, no glow
            rt::ClipPtr c = weak.lock();
            if (!c) return;
            showCells(g, c);
            if (g.scenes.puzz30.solved() && g.flag("puzzlesolved42")) solved(g, weak);  // puzz30checkfun
        });
    showCells(g, clip);
    g.armSkip(clip->child("skip_btn"), "puzzlesolved42", [&g, weak] { solved(g, weak); }, "puzzlesolved45");
}

}  // namespace

void bindTiles(GameMc6& g) {
    bindEnds(
        g.child("puzz30"), [&g](const rt::ClipPtr& c) { startpuzz30(g, c); },
        [&g](const rt::ClipPtr& c) {  // stoppuzz30
            c->stop();
            g.enabletrue();
            g.offerReward(c->child("mc"), 48, "finlever", 1);
            g.offerReward(c->child("mc1"), 29, "reversecluecard", 2);
        });
}

}  // namespace wm::levels::level06
