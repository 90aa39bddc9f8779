// The sliding tiles puzz11 of "zoom11": places i1 to i17, one of them empty. A pressed tile and the
// empty place next to it trade positions in 0.5 s under the input lock, then jump home while their
// pictures trade instead. Solved, the clip plays on to its last frame, which gives the key, item 7.
#include <string>

#include "levels/level02/game_mc2.h"
#include "levels/level02/views_a/glow.h"
#include "levels/level02/views_a/handlers.h"
#include "levels/level02/common/clip_steps.h"
#include "runtime/tween/tween.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level02 {

namespace {

constexpr const char* kSolved = "puzzlesolved49";
constexpr double kMoveSeconds = 0.5;
constexpr int kKey = 7;

SlidingTilesState& state(GameMc2& g) { return g.viewsA.puzz11; }

rt::ClipPtr place(GameMc2& g, int k) {
    rt::ClipPtr puzz11 = state(g).clip.lock();
    return puzz11 ? puzz11->child("i" + std::to_string(k)) : nullptr;
}

void fun2(GameMc2& g, int k);
void puzz11tweenEndFun2(GameMc2& g);

void addFilter(const rt::ClipPtr& clip, const rt::GlowFilter& glow) {
    if (clip) clip->filters() = {glow};
}

void removeFilter(const rt::ClipPtr& clip) {
    if (clip) clip->filters().clear();
}

// Every place to its start picture, armed, its present position kept as its home.
void fun1(GameMc2& g) {
    SlidingTilesState& s = state(g);
    s.pictures.reset();
    for (int k = 1; k <= SlidingTiles::kPlaces; ++k) {
        rt::ClipPtr p = place(g, k);
        if (!p) {
            g.warn("puzz11 of zoom11 lacks its place i" + std::to_string(k));
            s.homes[k] = {};
            continue;
        }
        p->gotoAndStop(s.pictures.picture(k));
        s.homes[k] = {p->x(), p->y()};
        armClick(p, "fun2", [&g, k] { fun2(g, k); });
    }
}

void fun2(GameMc2& g, int k) {
    SlidingTilesState& s = state(g);
    if (s.puzz11temp2 != 0) return;  // a move is running
    const int to = s.pictures.target(k);
    if (to == 0) return;             // the empty place, or no empty neighbour
    s.puzz11clip2 = k;
    s.puzz11temp2 = to;
    s.correctCount2 = 0;
    addFilter(place(g, k), s.puzz11glow2);
    g.enablefalse();
    const int visit = s.visit;
    const auto done = g.inThisScene([&g] { puzz11tweenEndFun2(g); },
                                    [&g, visit] {
                                        if (state(g).visit != visit) return;
                                        state(g).puzz11temp2 = 0;
                                        g.enabletrue();
                                    });
    rt::Tweens& tweens = g.platform().tweens;
    const PlaceHome& a = s.homes[k];
    const PlaceHome& b = s.homes[to];
    tweens.tween(place(g, to), {{rt::TweenProp::X, a.dx}, {rt::TweenProp::Y, a.dy}}, kMoveSeconds, rt::Ease::QuadOut,
                 done);
    tweens.tween(place(g, k), {{rt::TweenProp::X, b.dx}, {rt::TweenProp::Y, b.dy}}, kMoveSeconds, rt::Ease::QuadOut,
                 done);
}

// checkFun
void checkSolved(GameMc2& g) {
    SlidingTilesState& s = state(g);
    if (g.flag(kSolved) || !s.pictures.solved()) return;
    for (int k = 1; k <= SlidingTiles::kPlaces; ++k) disarm(place(g, k), "fun2");
    g.enablefalse();
    g.setFlag(kSolved);
    if (rt::ClipPtr puzz11 = s.clip.lock()) puzz11->gotoAndPlay(2);
}

void puzz11tweenEndFun2(GameMc2& g) {
    SlidingTilesState& s = state(g);
    if (s.puzz11temp2 == 0 || ++s.correctCount2 < 2) return;
    s.correctCount2 = 0;
    const int from = s.puzz11clip2, to = s.puzz11temp2;
    s.puzz11temp2 = 0;
    s.puzz11clip2 = 0;
    s.pictures.move(from);
    for (int k : {from, to}) {
        rt::ClipPtr p = place(g, k);
        if (!p) continue;
        p->setX(s.homes[k].dx);
        p->setY(s.homes[k].dy);
        p->gotoAndStop(s.pictures.picture(k));
        removeFilter(p);
    }
    g.enabletrue();
    checkSolved(g);
}

void startpuzz11(GameMc2& g, const rt::ClipPtr& puzz11) {
    SlidingTilesState& s = state(g);
    puzz11->stop();
    s.clip = puzz11;
    ++s.visit;
    s.puzz11glow2 = tileGlow();
    s.puzz11temp2 = s.puzz11clip2 = s.correctCount2 = 0;
    if (g.flag(kSolved)) return showLastFrame(puzz11);
    fun1(g);
}

void stoppuzz11(GameMc2& g, const rt::ClipPtr& puzz11) {
    puzz11->stop();
    g.enabletrue();
    offerItem(g, puzz11->child("mc"), kKey);
}

}  // namespace

void zoom11Handler(GameMc2& g) {
    g.backFrame = "main2";
    rt::ClipPtr puzz11 = g.child("puzz11");
    if (!puzz11) return g.warn("zoom11 has no clip puzz11");
    bindEnds(
        puzz11, [&g](const rt::ClipPtr& c) { startpuzz11(g, c); }, [&g](const rt::ClipPtr& c) { stoppuzz11(g, c); });
}

}  // namespace wm::levels::level02
