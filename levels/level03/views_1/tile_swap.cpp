// zoom16: the ten-tile swap. Two clicks pick two tiles, which glow; neighbours glide into each
// other's place in 0.5 s, rest 0.5 s, and jump home with their pictures exchanged. A pair that are
// not neighbours lets go. The tiles start from their start pictures at every entry; the solved
// test runs only once the clue paper was read, and the solve takes the paper out of the bar and
// goes back to "main3", where the box shows open with its key.
#include <cstdlib>

#include "kit/scene/hint_button.h"
#include "levels/level03/common/steps.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/tables/locks.h"
#include "levels/level03/tables/puzzles/puzzle_logic.h"
#include "levels/level03/tables/puzzles/puzzle_tables.h"
#include "levels/level03/views_1/handlers.h"
#include "runtime/tween/tween.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level03 {

namespace {

using rt::TweenProp;

constexpr const char* kClue = "cluepaper3_clicked";
constexpr const char* kSolved = "puz20_Corrected";
constexpr int kPaper = 11;
constexpr double kGlide = 0.5;

rt::ClipPtr tile(const rt::ClipPtr& box, int k) { return box ? box->child("N" + std::to_string(k)) : nullptr; }

int tileNumber(const rt::ClipPtr& t) { return t && t->name().size() > 1 ? std::atoi(t->name().c_str() + 1) : 0; }

rt::GlowFilter glow1() {
    rt::GlowFilter g;
    g.color = 0xFFFFFF;
    g.alpha = 1;
    g.blurX = 10;
    g.blurY = 10;
    g.inner = true;
    return g;
}

void clearSelection(TileSwapState& st) {
    st.mc10.reset();
    st.mc20.reset();
    st.temparr2.clear();
    st.selecte12 = false;
}

void takeInput(const rt::ClipPtr& box, bool on) {
    if (!box) return;
    box->setMouseEnabled(on);
    box->setMouseChildren(on);
}

void glowOff(const rt::ClipPtr& a, const rt::ClipPtr& b) {
    for (const rt::ClipPtr& t : {a, b})
        if (t) t->filters().clear();
}

// The four success steps: the solve, swapped or skipped.
void solved(GameMc3& g, const rt::ClipPtr& box) {
    for (int k = 1; k <= kSwapTiles; ++k)
        if (rt::ClipPtr t = tile(box, k)) t->removeEventListener(rt::EventType::Click, "m_funs2");
    g.visiblefalse(kPaper);
    g.setFlag(kSolved);
    g.later(200, [&g] { leaveFor(g, "main3"); });
}

// checkfun2
void checkfun2(GameMc3& g, const rt::ClipPtr& box) {
    int pictures[kSwapTiles + 1] = {0};
    for (int k = 1; k <= kSwapTiles; ++k) {
        rt::ClipPtr t = tile(box, k);
        pictures[k] = t ? t->currentFrame() : 0;
    }
    if (tilesSolved(pictures)) solved(g, box);
}

void tween(GameMc3& g, const rt::ClipPtr& t, std::vector<rt::Tweens::Target> to, std::function<void()> done) {
    g.platform().tweens.tween(t, to, kGlide, rt::Ease::QuadOut, g.inThisScene(std::move(done)));
}

// tweenEndFun3: both back home with their pictures exchanged
void tweenEndFun3(GameMc3& g, const rt::ClipPtr& box) {
    TileSwapState& st = g.puzzleState.zoom16;
    if (++st.count4 < 2) return;
    st.count4 = 0;
    rt::ClipPtr a = st.mc10.lock(), b = st.mc20.lock();
    if (a && b) {
        for (const rt::ClipPtr& t : {a, b}) {
            const auto& home = st.homes[tileNumber(t)];
            t->setX(home.first);
            t->setY(home.second);
        }
        const int tempfrm2 = a->currentFrame();
        a->gotoAndStop(b->currentFrame());
        b->gotoAndStop(tempfrm2);
    }
    takeInput(box, true);
    glowOff(a, b);
    rt::WeakClip wb = box;
    g.later(100, [&g, wb] {
        clearSelection(g.puzzleState.zoom16);
        if (!g.flag(kClue)) return;
        if (rt::ClipPtr b = wb.lock()) checkfun2(g, b);
    });
}

// tweenEndFun4: the rest in the other's place
void tweenEndFun4(GameMc3& g, const rt::ClipPtr& box) {
    TileSwapState& st = g.puzzleState.zoom16;
    if (++st.count3 < 2) return;
    st.count3 = 0;
    for (const rt::ClipPtr& t : {st.mc10.lock(), st.mc20.lock()})
        if (t) tween(g, t, {{TweenProp::ScaleX, 1}, {TweenProp::ScaleY, 1}}, [&g, box] { tweenEndFun3(g, box); });
}

// m_funs2
void m_funs2(GameMc3& g, const rt::ClipPtr& box, const rt::ClipPtr& t) {
    g.playsound(kDialClick);
    TileSwapState& st = g.puzzleState.zoom16;
    if (st.selecte12) return;
    t->filters().push_back(glow1());
    rt::ClipPtr first = st.mc10.lock();
    if (!first) {
        st.mc10 = t;
        st.temparr2.push_back(t);
        return;
    }
    st.mc20 = t;
    st.temparr2.push_back(t);
    takeInput(box, false);
    st.selecte12 = true;
    if (t != first && tilesSwap(tileNumber(first), tileNumber(t))) {
        const double fx = first->x(), fy = first->y();
        tween(g, first, {{TweenProp::X, t->x()}, {TweenProp::Y, t->y()}}, [&g, box] { tweenEndFun4(g, box); });
        tween(g, t, {{TweenProp::X, fx}, {TweenProp::Y, fy}}, [&g, box] { tweenEndFun4(g, box); });
        return;
    }
    glowOff(first, t);
    rt::WeakClip wb = box;
    g.later(100, [&g, wb] {
        clearSelection(g.puzzleState.zoom16);
        takeInput(wb.lock(), true);
    });
}

// startz19: every entry starts from the start pictures
void startz19(GameMc3& g, const rt::ClipPtr& box) {
    box->stop();
    TileSwapState& st = g.puzzleState.zoom16;
    st = {};
    const auto start = arrs2();
    for (int k = 1; k <= kSwapTiles; ++k) {
        rt::ClipPtr t = tile(box, k);
        if (!t) continue;
        rt::WeakClip wt = t, wb = box;
        armClick(t, "m_funs2", [&g, wt, wb] {
            rt::ClipPtr c = wt.lock(), b = wb.lock();
            if (c && b) m_funs2(g, b, c);
        });
        t->gotoAndStop(start[k]);
        t->filters().clear();
        st.homes[k] = {t->x(), t->y()};
    }
    rt::ClipPtr skip = box->child("skip_btn");
    if (!skip) return;
    skip->setVisible(g.flag(kClue));
    if (!g.flag(kClue)) return;
    rt::WeakClip wb = box;
    armClick(skip, "skipclkfun1", [&g, wb] {
        // skipclkfun1, skipfinishfun1
        g.shell().skipcallfunction(
            [&g, wb] {
                if (rt::ClipPtr b = wb.lock()) solved(g, b);
            },
            kSolved);
    });
}

}  // namespace

void zoom16Handler(GameMc3& g) {
    g.backFrame = "main3";
    clearSelection(g.puzzleState.zoom16);
    bindEnds(g.child("m3zoom16"), [&g](const rt::ClipPtr& c) { startz19(g, c); }, nullptr);
    kit::bindHintButton(g, g.child("hint_btn"), {.clueFlag = kClue, .openKey = "hint_btnclk", .closeKey = "hint_btnclk1"});
}

}  // namespace wm::levels::level03
