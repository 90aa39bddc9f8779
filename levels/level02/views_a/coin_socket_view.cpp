// puzz19 of "zoom19": on frame 1 a socket of four coin places i1 to i4 (the drop rules fill each
// with its own coin); on frame 2 a tile swap of twelve places i1 to i12; from frame 3 on its solved
// animation, whose last frame gives the access card, item 12.
//
// A swap: a place with a piece is chosen, then a second; when the second is on the first's list
// both slide to each other's places (0.5 s), settle to scale 1 (0.5 s), jump home and trade
// pictures. Any other second choice cancels. Input is locked from the second choice, and for 100 ms
// after each swap or cancel the puzzle stays busy and ignores presses.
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

constexpr int kCoinPlaces = 4;
constexpr const char* kCoinStem = "coin_hit";      // coin place k is filled once coin_hit<k> is set
constexpr const char* kCoinsIn = "puzzlesolved17";
constexpr const char* kSolved = "puzzlesolved51";
constexpr double kTweenSeconds = 0.5;
constexpr int kSettleMs = 100;
constexpr int kSolvedDelayMs = 500;
constexpr int kSolvedFrame = 3;
constexpr int kAccessCard = 12;

TileSwapState& state(GameMc2& g) { return g.viewsA.puzz19; }

rt::ClipPtr place(GameMc2& g, int k) {
    rt::ClipPtr puzz19 = state(g).clip.lock();
    return puzz19 ? puzz19->child("i" + std::to_string(k)) : nullptr;
}

void removeAllGlows(GameMc2& g) {
    for (int k = 1; k <= NeighbourTileSwap::kPlaces; ++k)
        if (rt::ClipPtr p = place(g, k)) p->filters().clear();
}

void clearSelection(TileSwapState& s) {
    s.puzz19mc1 = s.puzz19mc2 = 0;
    s.puzz19temparr.clear();
    s.puzz19selecte = false;
    s.puzz19count1 = s.puzz19count2 = 0;
}

void puzz19m_fun(GameMc2& g, int k);
void puzz19tweenEndFun(GameMc2& g);
void puzz19tweenEndFun2(GameMc2& g);

// --- frame 1: the coin socket

void startpuzz19(GameMc2& g, const rt::ClipPtr& puzz19) {
    puzz19->stop();
    state(g).clip = puzz19;
    if (g.flag(kCoinsIn)) return puzz19->gotoAndStop(2);
    for (int k = 1; k <= kCoinPlaces; ++k) {
        rt::ClipPtr coin = puzz19->child("i" + std::to_string(k));
        if (!coin) {
            g.warn("puzz19 of zoom19 lacks its coin place i" + std::to_string(k));
            continue;
        }
        coin->setAlpha(g.flag(kCoinStem + std::to_string(k)) ? 1 : 0);
    }
}

// --- frame 2: the tile swap

// A selection of an earlier visit is forgotten: a press now never trades with a place gone by.
void midpuzz19(GameMc2& g, const rt::ClipPtr& puzz19) {
    TileSwapState& s = state(g);
    puzz19->stop();
    s.clip = puzz19;
    ++s.visit;
    g.enabletrue();
    s.puzz19glow2 = tileGlow();
    clearSelection(s);
    if (g.flag(kSolved)) return showLastFrame(puzz19);
    s.pictures.reset();
    for (int k = 1; k <= NeighbourTileSwap::kPlaces; ++k) {
        rt::ClipPtr p = place(g, k);
        if (!p) {
            g.warn("puzz19 of zoom19 lacks its place i" + std::to_string(k));
            s.homes[k] = {};
            continue;
        }
        p->setAlpha(1);
        p->filters().clear();
        p->gotoAndStop(s.pictures.picture(k));
        s.homes[k] = {p->x(), p->y()};
        armClick(p, "puzz19m_fun", [&g, k] { puzz19m_fun(g, k); });
    }
}

void puzz19checkfun(GameMc2& g) {
    if (g.flag(kSolved) || !state(g).pictures.solved()) return;
    for (int k = 1; k <= NeighbourTileSwap::kPlaces; ++k) disarm(place(g, k), "puzz19m_fun");
    g.setFlag(kSolved);
    // the flag is set: a player who leaves first finds the swap solved at the next visit
    g.later(kSolvedDelayMs, [&g] {
        g.enablefalse();
        if (rt::ClipPtr puzz19 = state(g).clip.lock()) puzz19->gotoAndPlay(kSolvedFrame);
    });
}

// The busy spell after a swap or a cancel. Cut off by a change of scene, a swap that solved the
// puzzle still counts and a cancel gives the pointer back; the next visit's set-up forgets the rest.
void settle(GameMc2& g, bool afterSwap) {
    const bool solves = afterSwap && state(g).pictures.solved();
    const int visit = state(g).visit;
    laterInScene(
        g, kSettleMs,
        [&g, afterSwap] {
            clearSelection(state(g));
            g.enabletrue();
            if (afterSwap) puzz19checkfun(g);
        },
        [&g, solves, afterSwap, visit] {
            if (solves && !g.flag(kSolved)) g.setFlag(kSolved);
            if (!afterSwap && state(g).visit == visit) g.enabletrue();
        });
}

// A swap cut off by a change of scene gives the pointer back, unless a new visit has begun.
std::function<void()> swapDropped(GameMc2& g) {
    const int visit = state(g).visit;
    return [&g, visit] {
        if (state(g).visit != visit) return;
        clearSelection(state(g));
        g.enabletrue();
    };
}

void puzz19m_fun(GameMc2& g, int k) {
    TileSwapState& s = state(g);
    if (s.puzz19selecte || s.puzz19mc2 != 0) return;
    if (s.puzz19mc1 == 0) {
        if (s.pictures.isEmpty(k)) return;
        s.puzz19mc1 = k;
        s.puzz19temparr.push_back(k);
        if (rt::ClipPtr p = place(g, k)) p->filters() = {s.puzz19glow2};
        return;
    }
    s.puzz19mc2 = k;
    s.puzz19temparr.push_back(k);
    if (rt::ClipPtr p = place(g, k)) p->filters() = {s.puzz19glow2};
    g.enablefalse();
    s.puzz19selecte = true;
    const rt::ClipPtr first = place(g, s.puzz19mc1), second = place(g, k);
    rt::Tweens& tweens = g.platform().tweens;
    if (!s.pictures.canSwap(s.puzz19mc1, k)) {  // not on the list, or the first place again: cancel
        removeAllGlows(g);
        tweens.tween(first, {{rt::TweenProp::ScaleX, 1}, {rt::TweenProp::ScaleY, 1}}, kTweenSeconds);
        tweens.tween(second, {{rt::TweenProp::ScaleX, 1}, {rt::TweenProp::ScaleY, 1}}, kTweenSeconds);
        return settle(g, false);
    }
    const auto done = g.inThisScene([&g] { puzz19tweenEndFun(g); }, swapDropped(g));
    const PlaceHome& a = s.homes[s.puzz19mc1];
    const PlaceHome& b = s.homes[k];
    tweens.tween(first, {{rt::TweenProp::X, b.dx}, {rt::TweenProp::Y, b.dy}}, kTweenSeconds, rt::Ease::QuadOut, done);
    tweens.tween(second, {{rt::TweenProp::X, a.dx}, {rt::TweenProp::Y, a.dy}}, kTweenSeconds, rt::Ease::QuadOut, done);
}

void puzz19tweenEndFun(GameMc2& g) {
    TileSwapState& s = state(g);
    if (++s.puzz19count1 < 2) return;
    s.puzz19count1 = 0;
    const auto done = g.inThisScene([&g] { puzz19tweenEndFun2(g); }, swapDropped(g));
    rt::Tweens& tweens = g.platform().tweens;
    for (int k : {s.puzz19mc1, s.puzz19mc2})
        tweens.tween(place(g, k), {{rt::TweenProp::ScaleX, 1}, {rt::TweenProp::ScaleY, 1}}, kTweenSeconds,
                     rt::Ease::QuadOut, done);
}

void puzz19tweenEndFun2(GameMc2& g) {
    TileSwapState& s = state(g);
    removeAllGlows(g);
    if (++s.puzz19count2 < 2) return;
    s.puzz19count2 = 0;
    const int a = s.puzz19mc1, b = s.puzz19mc2;
    s.pictures.swap(a, b);
    for (int k : {a, b}) {
        rt::ClipPtr p = place(g, k);
        if (!p) continue;
        p->setX(s.homes[k].dx);
        p->setY(s.homes[k].dy);
        p->gotoAndStop(s.pictures.picture(k));
    }
    g.enabletrue();
    settle(g, true);
}

// --- the last frame

void stoppuzz19(GameMc2& g, const rt::ClipPtr& puzz19) {
    puzz19->stop();
    g.enabletrue();
    offerItem(g, puzz19->child("mc"), kAccessCard);
}

}  // namespace

void zoom19Handler(GameMc2& g) {
    g.backFrame = "main2";
    rt::ClipPtr puzz19 = g.child("puzz19");
    if (!puzz19) return g.warn("zoom19 has no clip puzz19");
    if (puzz19->totalFrames() < kSolvedFrame) g.warn("puzz19 of zoom19 needs its solved animation from frame 3");
    bindEnds(
        puzz19, [&g](const rt::ClipPtr& c) { startpuzz19(g, c); }, [&g](const rt::ClipPtr& c) { stoppuzz19(g, c); });
    bindFrame(puzz19, 2, [&g](const rt::ClipPtr& c) { midpuzz19(g, c); });
}

}  // namespace wm::levels::level02
