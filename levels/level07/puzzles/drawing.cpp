// zoom13: five points joined by clicking them in turn, on the drawing layer "line1" over the
// stage. A closed tour from s1, either way round, opens the clip. The layer outlives the view
// until one of the wipes runs: the reset button, a solve, resetFun2 (the back arrow and every
// press on a slot), and the kit's own when the level leaves the screen or is removed.
#include "kit/scene/clip_steps.h"
#include "levels/level07/puzzles/handlers.h"
#include "levels/level07/tables/level_tables.h"

namespace wm::levels::level07 {

namespace {

constexpr const char* kSolved = "puzzlesolved45";
constexpr const char* kPointKey = "clickfun3";
constexpr const char* kResetKey = "btnfun";
constexpr int kPoints = 5;
constexpr double kWidth = 10;
constexpr uint32_t kColour = 0x66ffff;

void init2(GameMc7& g, const rt::ClipPtr& clip);

void drawline(GameMc7& g, const rt::ClipPtr& from, const rt::ClipPtr& to) {
    Drawing& d = g.puzzles.drawing13;
    if (!from || !to || !d.layer) return;
    const rt::Point a = d.layer->globalToLocal(from->localToGlobal({0, 0}));
    const rt::Point b = d.layer->globalToLocal(to->localToGlobal({0, 0}));
    d.layer->graphics().lineStyle(kWidth, kColour);
    d.layer->graphics().moveTo(a.x, a.y);
    d.layer->graphics().lineTo(b.x, b.y);
    g.setFlag("puzzlesolved46");
}

void clickfun3(GameMc7& g, const rt::WeakClip& weak, int k) {
    rt::ClipPtr clip = weak.lock();
    if (!clip) return;
    rt::ClipPtr point = clip->child("s" + std::to_string(k));
    if (!point) return;
    point->gotoAndStop(2);
    const kit::StrokeClick c = g.puzzles.drawing13.stroke.click(point->name());
    if (!c.draws) return;
    drawline(g, clip->child(c.from), point);
    if (!c.solved || g.flag(kSolved)) return;
    g.setFlag(kSolved);
    for (int j = 1; j <= kPoints; ++j) kit::disarm(clip->child("s" + std::to_string(j)), kPointKey);
    clip->gotoAndPlay(2);
    g.playsound(kSlide);
    g.resetFun2();
}

void btnfun(GameMc7& g, const rt::WeakClip& weak) {
    rt::ClipPtr clip = weak.lock();
    if (!clip) return;
    g.playsound(kClick);
    g.puzzles.drawing13.stroke.reset();
    for (int j = 1; j <= kPoints; ++j)
        if (rt::ClipPtr p = clip->child("s" + std::to_string(j))) p->gotoAndStop(1);
    if (g.puzzles.drawing13.layer) g.puzzles.drawing13.layer->graphics().clear();
    init2(g, clip);
}

void init2(GameMc7& g, const rt::ClipPtr& clip) {
    g.puzzles.drawing13.layer = g.drawingLayer("line1");  // on top of the stage
    const rt::WeakClip weak = clip;
    for (int k = 1; k <= kPoints; ++k) {
        rt::ClipPtr p = clip->child("s" + std::to_string(k));
        if (!p) {
            g.warn("z13puz lacks its point s" + std::to_string(k));
            continue;
        }
        kit::armClick(p, kPointKey, [&g, weak, k] { clickfun3(g, weak, k); });
    }
    kit::armClick(clip->child("btn"), kResetKey, [&g, weak] { btnfun(g, weak); });
}

}  // namespace

void startDrawing13(kit::GameMc& game, const rt::ClipPtr& clip) {
    auto& g = static_cast<GameMc7&>(game);
    init2(g, clip);
    g.puzzles.drawing13.stroke.clearRecord();
}

void Drawing::forget(GameMc7&) {
    stroke.forgetEnds();
    if (layer) layer->graphics().clear();
}

}  // namespace wm::levels::level07
