// The ring puzzle puzz6 of "zoom6": places i1 to i40 on three rings turned by the buttons n1 to
// n3, a skip button, and the coin (item 3) on the last frame. A turn slides every place of the
// ring to the next one's place in 0.5 s under the input lock; then the places jump home and the
// pictures move on one place instead.
#include <string>

#include "levels/level02/game_mc2.h"
#include "levels/level02/views_a/handlers.h"
#include "levels/level02/common/clip_steps.h"
#include "runtime/tween/tween.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level02 {

namespace {

constexpr const char* kSolved = "puzzlesolved50";  // also the skip key
constexpr double kTurnSeconds = 0.5;
constexpr int kCoin = 3;

RingPuzzleState& state(GameMc2& g) { return g.viewsA.puzz6; }

rt::ClipPtr place(const rt::ClipPtr& puzz6, int k) { return puzz6 ? puzz6->child("i" + std::to_string(k)) : nullptr; }
rt::ClipPtr ringButton(const rt::ClipPtr& puzz6, int ring) {
    return puzz6 ? puzz6->child("n" + std::to_string(ring)) : nullptr;
}

void checkfun(GameMc2& g);
void tweenEndFun(GameMc2& g);

void showPictures(GameMc2& g, const rt::ClipPtr& puzz6) {
    for (int k = 1; k <= RingRotation::kPlaces; ++k)
        if (rt::ClipPtr p = place(puzz6, k)) p->gotoAndStop(state(g).pictures.picture(k));
}

// Every place to its start picture, its present position kept as its home.
void puzz6getpos(GameMc2& g, const rt::ClipPtr& puzz6) {
    RingPuzzleState& s = state(g);
    s.pictures.reset();
    for (int k = 1; k <= RingRotation::kPlaces; ++k) {
        rt::ClipPtr p = place(puzz6, k);
        if (!p) {
            g.warn("puzz6 of zoom6 lacks its place i" + std::to_string(k));
            s.homes[k] = {};
            continue;
        }
        s.homes[k] = {p->x(), p->y()};
    }
    showPictures(g, puzz6);
}

void rotateFun(GameMc2& g, int ring) {
    RingPuzzleState& s = state(g);
    rt::ClipPtr puzz6 = s.clip.lock();
    const std::span<const int> places = RingRotation::ring(ring);
    if (!puzz6 || places.empty() || !s.puzz6arrRotate.empty()) return;
    s.puzz6arrRotate = places;
    s.turning = ring;
    s.puzz6count1 = 0;
    g.enablefalse();
    // a turn cut off by a change of scene gives the pointer back and is forgotten
    const int visit = s.visit;
    const auto done = g.inThisScene([&g] { tweenEndFun(g); },
                                    [&g, visit] {
                                        if (state(g).visit != visit) return;
                                        state(g).puzz6arrRotate = {};
                                        g.enabletrue();
                                    });
    rt::Tweens& tweens = g.platform().tweens;
    for (size_t i = 0; i < places.size(); ++i) {
        const PlaceHome& to = s.homes[places[(i + 1) % places.size()]];
        tweens.tween(place(puzz6, places[i]), {{rt::TweenProp::X, to.dx}, {rt::TweenProp::Y, to.dy}}, kTurnSeconds,
                     rt::Ease::QuadOut, done);
    }
}

// tweenEndFun2: the turn is complete.
void tweenEndFun2(GameMc2& g) {
    RingPuzzleState& s = state(g);
    rt::ClipPtr puzz6 = s.clip.lock();
    for (int k : s.puzz6arrRotate)
        if (rt::ClipPtr p = place(puzz6, k)) {
            p->setX(s.homes[k].dx);
            p->setY(s.homes[k].dy);
        }
    s.pictures.turn(s.turning);
    showPictures(g, puzz6);
    s.puzz6arrRotate = {};
    s.turning = 0;
    g.enabletrue();
    checkfun(g);
}

void tweenEndFun(GameMc2& g) {
    RingPuzzleState& s = state(g);
    if (s.puzz6arrRotate.empty()) return;
    if (++s.puzz6count1 < static_cast<int>(s.puzz6arrRotate.size())) return;
    s.puzz6count1 = 0;
    tweenEndFun2(g);
}

// A solve and a skip end alike: the rings stop turning and the clip plays its opening.
void openRings(GameMc2& g) {
    rt::ClipPtr puzz6 = state(g).clip.lock();
    for (int ring = 1; ring <= RingRotation::kRings; ++ring) disarm(ringButton(puzz6, ring), "rotateFun");
    g.setFlag(kSolved);
    g.enablefalse();
    if (puzz6) puzz6->gotoAndPlay(2);
}

void checkfun(GameMc2& g) {
    if (!g.flag(kSolved) && state(g).pictures.solved()) openRings(g);
}

void skipfinishfun1(GameMc2& g) {
    if (!g.flag(kSolved)) openRings(g);
}

void skipclkfun1(GameMc2& g) {
    g.shell().skipcallfunction([&g] { skipfinishfun1(g); }, kSolved);
}

void startpuzz6(GameMc2& g, const rt::ClipPtr& puzz6) {
    RingPuzzleState& s = state(g);
    puzz6->stop();
    s.clip = puzz6;
    ++s.visit;
    s.puzz6count1 = 0;
    s.puzz6arrRotate = {};
    s.turning = 0;
    if (g.flag(kSolved)) return showLastFrame(puzz6);
    for (int ring = 1; ring <= RingRotation::kRings; ++ring) {
        rt::ClipPtr button = ringButton(puzz6, ring);
        if (!button) g.warn("puzz6 of zoom6 lacks its ring button n" + std::to_string(ring));
        armClick(button, "rotateFun", [&g, ring] { rotateFun(g, ring); });
    }
    puzz6getpos(g, puzz6);
    if (rt::ClipPtr skip = puzz6->child("skip_btn")) {
        skip->setVisible(true);
        armClick(skip, "skipclkfun1", [&g] { skipclkfun1(g); });
    }
}

void stoppuzz6(GameMc2& g, const rt::ClipPtr& puzz6) {
    puzz6->stop();
    g.enabletrue();
    offerItem(g, puzz6->child("mc"), kCoin);
}

}  // namespace

void zoom6Handler(GameMc2& g) {
    g.backFrame = "main1";
    rt::ClipPtr puzz6 = g.child("puzz6");
    if (!puzz6) return g.warn("zoom6 has no clip puzz6");
    bindEnds(
        puzz6, [&g](const rt::ClipPtr& c) { startpuzz6(g, c); }, [&g](const rt::ClipPtr& c) { stoppuzz6(g, c); });
}

}  // namespace wm::levels::level02
