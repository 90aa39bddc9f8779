// The cabinet puzz1 of "zoom1", opened in two steps: a click on the cabinet (stage "a1" to "a2"),
// then a click on its child hit, which uncovers the clue of the lock at "zoom3" (to "a3" and the
// last frame). The first time, the cabinet leads on to the clue's view "zoom2".
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/a/handlers.h"
#include "levels/level02/common/clip_steps.h"

namespace wm::levels::level02 {

namespace {

constexpr const char* kFirstStep = "puzzlesolved1";
constexpr const char* kSecondStep = "puzzlesolved2";
constexpr const char* kClueSeen = "puzzlesolved72";
constexpr const char* kClickSound = "bankclick";
constexpr int kSecondStepDelayMs = 200;

void puzz1fun(GameMc2& g, const rt::ClipPtr& puzz1);

// Stage "a1": the closed cabinet opens by a click on itself.
void puzz1a1(GameMc2& g, const rt::ClipPtr& puzz1) {
    puzz1->stop();
    g.Click_Movefun(puzz1, puzz1, kFirstStep, "a1", kClickSound);
}

// Stage "a2": the first step is done; the hit area takes the second.
void puzz1a2(GameMc2& g, const rt::ClipPtr& puzz1) {
    puzz1->stop();
    g.enabletrue();
    if (g.flag(kSecondStep)) return;
    rt::WeakClip weak = puzz1;
    armClick(puzz1->child("hit"), "puzz1fun", [&g, weak] {
        if (rt::ClipPtr c = weak.lock()) puzz1fun(g, c);
    });
}

// The clip plays on 200 ms after the click; input stays locked from the click, so the player
// cannot leave in between.
void puzz1fun(GameMc2& g, const rt::ClipPtr& puzz1) {
    g.enablefalse();
    g.playsound(kClickSound);
    disarm(puzz1->child("hit"), "puzz1fun");
    g.setFlag(kSecondStep);
    rt::WeakClip weak = puzz1;
    laterInScene(
        g, kSecondStepDelayMs,
        [weak] {
            if (rt::ClipPtr c = weak.lock()) c->gotoAndPlay("a2");
        },
        [&g] { g.enabletrue(); });
}

// The first frame is stage "a1" itself, or the clip is restored to the stage its flags give. A
// step cut short (the game left while it played) shows its end stage.
void startpuzz1(GameMc2& g, const rt::ClipPtr& puzz1) {
    puzz1->stop();
    if (g.flag(kSecondStep)) {
        if (puzz1->hasLabel("a3")) return puzz1->gotoAndStop("a3");
        return showLastFrame(puzz1);
    }
    if (g.flag(kFirstStep)) return puzz1->gotoAndStop("a2");
    if (puzz1->frameOf("a1").value_or(1) == 1) puzz1a1(g, puzz1);
    else puzz1->gotoAndStop("a1");
}

void stoppuzz1(GameMc2& g, const rt::ClipPtr& puzz1) {
    puzz1->stop();
    g.enabletrue();
    if (!g.flag(kClueSeen)) goToRoom(g, "zoom2");
}

}  // namespace

void zoom1Handler(GameMc2& g) {
    g.backFrame = "main1";
    rt::ClipPtr puzz1 = g.child("puzz1");
    if (!puzz1) return g.warn("zoom1 has no clip puzz1");
    bindEnds(
        puzz1, [&g](const rt::ClipPtr& c) { startpuzz1(g, c); }, [&g](const rt::ClipPtr& c) { stoppuzz1(g, c); });
    // stages past the first frame have callbacks of their own
    const int a1 = puzz1->frameOf("a1").value_or(1);
    if (a1 > 1) bindFrame(puzz1, a1, [&g](const rt::ClipPtr& c) { puzz1a1(g, c); });
    if (auto a2 = puzz1->frameOf("a2"); a2 && *a2 > 1 && *a2 < puzz1->totalFrames())
        bindFrame(puzz1, *a2, [&g](const rt::ClipPtr& c) { puzz1a2(g, c); });
    else
        g.warn("puzz1 of zoom1 needs its stage \"a2\" between its first and last frames");
}

}  // namespace wm::levels::level02
