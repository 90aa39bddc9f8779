// zoom10: a box opened by a click onto sixteen places in a tree; a token is picked, then an empty
// place it is linked to, and the two trade places. Every visit begins again from the start layout.
// A pick marks its pause by shrinking the places to 0.1; each mark ends with the places at their
// own scale again, and a visit's set-up puts them back there too, so a place never stays shrunk
// after the puzzle restarts or is left mid-mark.
#include "kit/scene/clip_steps.h"
#include "levels/level07/puzzles/handlers.h"
#include "levels/level07/tables/level_tables.h"
#include "runtime/tween/tween.h"

namespace wm::levels::level07 {

namespace {

constexpr const char* kSolved = "puzzlesolved55";
constexpr const char* kPickKey = "m_funs1";
constexpr int kPlaces = 16;
constexpr double kMarkScale = 0.1;
constexpr double kSeconds = 0.3;
constexpr rt::GlowFilter glow1{.color = 0xffffff, .alpha = 1, .blurX = 10, .blurY = 10, .inner = true};

rt::ClipPtr place(const TokenGraph& t, int k) {
    rt::ClipPtr c = t.clip.lock();
    return c ? c->child("q" + std::to_string(k)) : nullptr;
}

void clipTakesPointer(const TokenGraph& t, bool on) {
    if (rt::ClipPtr c = t.clip.lock()) {
        c->setMouseEnabled(on);
        c->setMouseChildren(on);
    }
}

void clearGlows(const TokenGraph& t) {
    for (int k = 1; k <= kPlaces; ++k)
        if (rt::ClipPtr p = place(t, k)) p->filters().clear();
}

void restoreScale(const TokenGraph& t, int k) {
    rt::ClipPtr p = place(t, k);
    if (!p || k >= static_cast<int>(t.scales.size())) return;
    p->setScaleX(t.scales[k]);
    p->setScaleY(t.scales[k]);
}

void release(TokenGraph& t) {
    t.first = t.second = 0;
    t.busy = false;
    clipTakesPointer(t, true);
}

// Both picks shrink to 0.1 over 0.3 s; then (or, cut off by leaving, at once) back to their scale.
void mark(GameMc7& g, TokenGraph& t, int a, int b, std::function<void()> then) {
    auto ended = std::make_shared<int>(0);
    const int serial = t.serial;
    auto back = [&t, a, b, serial] {
        if (serial != t.serial) return;
        restoreScale(t, a);
        restoreScale(t, b);
    };
    for (int k : {a, b}) {
        rt::ClipPtr p = place(t, k);
        if (!p) continue;
        auto done = g.inThisScene(
            [ended, back, then] {
                if (++*ended < 2) return;
                back();
                if (then) then();
            },
            back);
        g.puzzles.host.tweens().tween(p, {{rt::TweenProp::ScaleX, kMarkScale}, {rt::TweenProp::ScaleY, kMarkScale}},
                                      kSeconds, rt::Ease::QuadOut, done);
    }
}

void solve(GameMc7& g, TokenGraph& t) {
    if (g.flag(kSolved)) return;
    for (int k = 1; k <= kPlaces; ++k) kit::disarm(place(t, k), kPickKey);
    g.setFlag(kSolved);
    if (rt::ClipPtr c = t.clip.lock()) c->gotoAndPlay(2);
    g.playsound(kSlide);
}

void checkfunn(GameMc7& g, TokenGraph& t) {
    if (t.board.solved()) solve(g, t);
}

void move(GameMc7& g, TokenGraph& t) {
    t.busy = true;
    const int a = t.first, b = t.second;
    rt::ClipPtr pa = place(t, a), pb = place(t, b);
    if (!pa || !pb) return release(t);
    const rt::Point at{pa->x(), pa->y()}, bt{pb->x(), pb->y()};
    auto count1 = std::make_shared<int>(0);
    const int serial = t.serial;
    auto tweenEndFun5 = [&g, &t, a, b, serial] {
        if (serial != t.serial) return;
        clearGlows(t);
        for (int k : {a, b})
            if (rt::ClipPtr p = place(t, k); p && k < static_cast<int>(t.homes.size())) {
                p->setX(t.homes[k].x);
                p->setY(t.homes[k].y);
            }
        t.board.moveTo(a, b);
        for (int k : {a, b})
            if (rt::ClipPtr p = place(t, k)) p->gotoAndStop(t.board.picture(k));
        clipTakesPointer(t, true);
        g.later(10, [&g, &t, serial] {
            if (serial != t.serial) return;
            release(t);
            checkfunn(g, t);
        });
    };
    auto tweenEndFuns = g.inThisScene([&g, &t, a, b, count1, tweenEndFun5] {
        if (++*count1 < 2) return;
        mark(g, t, a, b, tweenEndFun5);
    }, {});
    rt::Tweens& tweens = g.puzzles.host.tweens();
    tweens.tween(pa, {{rt::TweenProp::X, bt.x}, {rt::TweenProp::Y, bt.y}}, kSeconds, rt::Ease::QuadOut, tweenEndFuns);
    tweens.tween(pb, {{rt::TweenProp::X, at.x}, {rt::TweenProp::Y, at.y}}, kSeconds, rt::Ease::QuadOut, tweenEndFuns);
}

void m_funs1(GameMc7& g, int k) {
    TokenGraph& t = g.puzzles.graph10;
    g.playsound(kClick);
    if (t.busy) return;
    rt::ClipPtr p = place(t, k);
    if (!p) return;
    p->filters() = {glow1};
    const bool empty = t.board.isEmpty(k);
    if (t.first == 0) {
        if (!empty) t.first = k;  // an empty place with nothing picked only glows
        return;
    }
    if (!empty) {  // the pick itself or another token: the pick is let go
        clearGlows(t);
        return release(t);
    }
    t.second = k;
    clipTakesPointer(t, false);
    if (t.board.linked(t.first, k)) return move(g, t);
    // not linked: both marked, and everything let go 100 ms on
    clearGlows(t);
    t.busy = true;
    mark(g, t, t.first, k, {});
    const int serial = t.serial;
    g.later(100, [&t, serial] {
        if (serial == t.serial) release(t);
    });
}

void startz10(GameMc7& g, const rt::ClipPtr& clip) {
    clip->stop();
    // a pick cut off by leaving left the clip refusing the pointer: the box must take its click
    clip->setMouseEnabled(true);
    clip->setMouseChildren(true);
    if (g.flag(kSolved)) return kit::showLastFrame(clip);
    openOnEveryClick(g, clip, "puzzlesolved39", nullptr);
}

void midz10(GameMc7& g, const rt::ClipPtr& clip) {
    TokenGraph& t = g.puzzles.graph10;
    g.enabletrue();
    clip->stop();
    bindHint(g, clip->child("hint_btn"));
    if (g.flag(kSolved)) return kit::showLastFrame(clip);
    ++t.serial;
    t.clip = clip;
    t.board.reset();
    release(t);
    t.homes.assign(kPlaces + 1, {});
    // the places' own scale is the one they were first found at: a place left shrunk by an
    // earlier visit goes back to it
    if (t.scales.size() != kPlaces + 1) {
        t.scales.assign(kPlaces + 1, 1);
        for (int k = 1; k <= kPlaces; ++k)
            if (rt::ClipPtr p = place(t, k)) t.scales[k] = p->scaleX();
    }
    for (int k = 1; k <= kPlaces; ++k) {
        rt::ClipPtr p = place(t, k);
        if (!p) {
            g.warn("z10puz lacks its place q" + std::to_string(k));
            continue;
        }
        restoreScale(t, k);
        p->filters().clear();
        kit::armClick(p, kPickKey, [&g, k] { m_funs1(g, k); });
        p->gotoAndStop(t.board.picture(k));
        t.homes[k] = {p->x(), p->y()};
    }
    if (rt::ClipPtr skip = clip->child("skip_btn")) {
        skip->setVisible(true);
        kit::armClick(skip, "skipclkfun1", [&g] {
            g.puzzles.host.skipcallfunction([&g] { solve(g, g.puzzles.graph10); }, kSolved);
        });
    }
}

void stopz10(GameMc7& g, const rt::ClipPtr& clip) {
    g.enabletrue();
    clip->stop();
    offerChild(g, clip, "obj6", 6);
}

}  // namespace

void bindTokens10(GameMc7& g, const rt::ClipPtr& clip) {
    kit::bindFrame(clip, 2, [&g](const rt::ClipPtr& c) { midz10(g, c); });
    kit::bindFirstAndLast(
        clip, [&g](const rt::ClipPtr& c) { startz10(g, c); }, [&g](const rt::ClipPtr& c) { stopz10(g, c); });
}

}  // namespace wm::levels::level07
