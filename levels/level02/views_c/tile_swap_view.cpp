// zoom59: the tile swap. Two taps pick two tiles, which glow, trade places in 0.5 s, pause 0.5 s,
// and jump home again with their pictures exchanged; tapping one tile twice lets it go. The
// tiles start from their start pictures at every entry. Once they show the solved pictures (or
// the skip is taken) the clip opens 500 ms later, with input left free, onto the magnifier.
#include <cstdlib>

#include "levels/level02/game_mc2.h"
#include "levels/level02/tables/puzzles/puzzle_tables.h"
#include "levels/level02/views_c/handlers.h"
#include "levels/level02/views_c/view_steps.h"
#include "runtime/tween/tween.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level02 {

namespace {

using rt::TweenProp;
using views_c::disarm;

constexpr int kTiles = TileSwap59::kTiles;
constexpr int kMagnifier = 41;
constexpr const char* kSkipKey = "puzzlesolved53";
constexpr double kMoveSeconds = 0.5;
constexpr int kReleaseMs = 100;
constexpr int kOpenDelayMs = 500;

TileSwap59& swapOf(GameMc2& g) { return g.viewsC.swap59; }

rt::ClipPtr tile(const rt::ClipPtr& clip, int k) { return clip ? clip->child("i" + std::to_string(k)) : nullptr; }

int tileNumber(const rt::ClipPtr& t) {
    const std::string& n = t->name();
    if (n.size() < 2 || n[0] != 'i') return 0;
    const int k = std::atoi(n.c_str() + 1);
    return k >= 1 && k <= kTiles ? k : 0;
}

void glowOff(const rt::ClipPtr& clip) {
    for (int k = 1; k <= kTiles; ++k)
        if (rt::ClipPtr t = tile(clip, k)) t->filters().clear();
}

bool showsSolved(const rt::ClipPtr& clip) {
    const std::span<const int> solved = puzz59Solved();
    for (int k = 1; k <= kTiles; ++k) {
        rt::ClipPtr t = tile(clip, k);
        if (!t || t->currentFrame() != solved[k]) return false;
    }
    return true;
}

void clearSelection(TileSwap59& st) {
    st.puzz59mc1.reset();
    st.puzz59mc2.reset();
    st.puzz59temparr.clear();
    st.puzz59selecte = false;
}

// A fresh visit: nothing selected, nothing under way, whatever an earlier visit left behind.
void newVisit(TileSwap59& st, const rt::ClipPtr& clip) {
    clearSelection(st);
    st.puzz59 = clip;
    st.puzz59count1 = 0;
    st.puzz59count2 = 0;
    st.puzz59tempfrm = 0;
    st.puzz59glow2 = rt::GlowFilter{};
    st.puzz59glow2.color = 0xFFFFFF;
    st.puzz59glow2.alpha = 1;
    st.puzz59glow2.blurX = 10;
    st.puzz59glow2.blurY = 10;
    st.puzz59glow2.inner = false;
}

void tweenTo(GameMc2& g, const rt::ClipPtr& t, std::vector<rt::Tweens::Target> to, std::function<void()> done) {
    g.platform().tweens.tween(t, to, kMoveSeconds, rt::Ease::QuadOut, std::move(done));
}

// A tween completion of this visit; out of it, only the swap's input lock is lifted.
std::function<void()> inView(GameMc2& g, std::function<void()> step) {
    return g.inThisScene(std::move(step), [&g] { g.enabletrue(); });
}

}  // namespace

void startpuzz59(GameMc2& g, const rt::ClipPtr& clip) {
    TileSwap59& st = swapOf(g);
    newVisit(st, clip);
    clip->stop();
    if (g.flag(kSkipKey)) return showLastFrame(clip);
    const std::span<const int> start = puzz59arr1();
    for (int k = 1; k <= kTiles; ++k) {
        rt::ClipPtr t = tile(clip, k);
        if (!t) continue;
        rt::WeakClip weak = t;
        armClick(t, "puzz59m_fun", [&g, weak] {
            if (rt::ClipPtr c = weak.lock()) puzz59m_fun(g, c);
        });
        t->gotoAndStop(start[k]);
        t->filters().clear();
        st.home[k] = {t->x(), t->y()};
    }
    if (rt::ClipPtr skip = clip->child("skip_btn")) {
        skip->setVisible(true);
        rt::WeakClip weak = clip;
        armClick(skip, "skipclkfun3", [&g, weak] {
            if (rt::ClipPtr c = weak.lock()) skipclkfun3(g, c);
        });
    }
}

void puzz59m_fun(GameMc2& g, const rt::ClipPtr& t) {
    TileSwap59& st = swapOf(g);
    if (st.puzz59selecte) return;
    rt::ClipPtr first = st.puzz59mc1.lock();
    if (!first) {
        st.puzz59mc1 = t;
        st.puzz59temparr.push_back(t);
        t->filters().push_back(st.puzz59glow2);
        return;
    }
    if (st.puzz59mc2.lock()) return;
    st.puzz59mc2 = t;
    st.puzz59temparr.push_back(t);
    t->filters().push_back(st.puzz59glow2);
    g.enablefalse();
    st.puzz59selecte = true;
    if (t != first) {
        const double fx = first->x(), fy = first->y();
        tweenTo(g, first, {{TweenProp::X, t->x()}, {TweenProp::Y, t->y()}}, inView(g, [&g] { puzz59tweenEndFun(g); }));
        tweenTo(g, t, {{TweenProp::X, fx}, {TweenProp::Y, fy}}, inView(g, [&g] { puzz59tweenEndFun(g); }));
        return;
    }
    // the same tile again: let it go
    glowOff(st.puzz59.lock());
    tweenTo(g, t, {{TweenProp::ScaleX, 1}, {TweenProp::ScaleY, 1}}, {});
    laterUnderLock(g, kReleaseMs, [&g] {
        clearSelection(swapOf(g));
        g.enabletrue();
    });
}

void puzz59tweenEndFun(GameMc2& g) {
    TileSwap59& st = swapOf(g);
    if (++st.puzz59count1 < 2) return;
    st.puzz59count1 = 0;
    rt::ClipPtr a = st.puzz59mc1.lock(), b = st.puzz59mc2.lock();
    for (const rt::ClipPtr& t : {a, b})
        tweenTo(g, t, {{TweenProp::ScaleX, 1}, {TweenProp::ScaleY, 1}}, inView(g, [&g] { puzz59tweenEndFun2(g); }));
}

void puzz59tweenEndFun2(GameMc2& g) {
    TileSwap59& st = swapOf(g);
    rt::ClipPtr clip = st.puzz59.lock();
    glowOff(clip);
    if (++st.puzz59count2 < 2) return;
    st.puzz59count2 = 0;
    rt::ClipPtr a = st.puzz59mc1.lock(), b = st.puzz59mc2.lock();
    if (a && b) {
        for (const rt::ClipPtr& t : {a, b}) {
            const int k = tileNumber(t);
            t->setX(st.home[k].x);
            t->setY(st.home[k].y);
        }
        st.puzz59tempfrm = a->currentFrame();
        a->gotoAndStop(b->currentFrame());
        b->gotoAndStop(st.puzz59tempfrm);
    }
    g.enabletrue();
    // The solve is recorded even when the player has left within these 100 ms: the next entry
    // then opens onto the magnifier instead of starting the tiles again.
    g.later(
        kReleaseMs,
        g.inThisScene(
            [&g, clip] {
                clearSelection(swapOf(g));
                if (clip) puzz59checkfun(g, clip);
            },
            [&g, clip] {
                if (clip && showsSolved(clip)) g.setFlag(kSkipKey);
            }),
        kit::StepScope::Game);
}

bool puzz59checkfun(GameMc2& g, const rt::ClipPtr& clip) {
    if (g.flag(kSkipKey) || !showsSolved(clip)) return false;
    skipfinishfun3(g, clip);
    return true;
}

void skipclkfun3(GameMc2& g, const rt::ClipPtr& clip) {
    rt::WeakClip weak = clip;
    g.shell().skipcallfunction(
        [&g, weak] {
            if (rt::ClipPtr c = weak.lock()) skipfinishfun3(g, c);
        },
        kSkipKey);
}

// The solve, swapped or skipped: the tiles and the skip go quiet; input stays free, so the
// player may leave before the clip opens and finds it open on return.
void skipfinishfun3(GameMc2& g, const rt::ClipPtr& clip) {
    for (int k = 1; k <= kTiles; ++k) disarm(tile(clip, k), "puzz59m_fun");
    disarm(clip->child("skip_btn"), "skipclkfun3");
    g.setFlag(kSkipKey);
    rt::WeakClip weak = clip;
    g.later(kOpenDelayMs, [weak] {
        if (rt::ClipPtr c = weak.lock()) c->gotoAndPlay(2);
    });
}

void stoppuzz59(GameMc2& g, const rt::ClipPtr& clip) {
    clip->stop();
    g.enabletrue();
    g.offerReward(clip->child("mc"), kMagnifier, "magnifier", 1);
}

void zoom59Handler(GameMc2& g) {
    g.backFrame = "main5";
    bindEnds(
        g.child("puzz59"), [&g](const rt::ClipPtr& c) { startpuzz59(g, c); },
        [&g](const rt::ClipPtr& c) { stoppuzz59(g, c); });
}

}  // namespace wm::levels::level02
