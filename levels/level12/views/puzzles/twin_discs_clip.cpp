// "zoom33": discs M1 and M2 with places a1 to a12 and turn buttons R1, R2; transfer animations s1
// (disc 1 to 2) and s2 with the travelling piece mc; the transfer button swapmc; the skip button
// once the plate's close-up was seen. A turn is a quarter-turn tween of 1 s under the input lock;
// a transfer holds the lock from its press to its animation's last frame.
#include "kit/puzzles/puzzle_host.h"
#include "kit/scene/clip_steps.h"
#include "levels/level12/views/puzzles/puzzle_clips.h"
#include "levels/level12/tables/puzzle_tables.h"
#include "runtime/tween/tween.h"

namespace wm::levels::level12 {

namespace {
constexpr const char* kSlideKey = "swapfun_rot";
constexpr const char* kTurnKey = "rclk_rot";
constexpr const char* kTransferKey = "swapmc_fun";
const kit::OwnPuzzle& kDiscs = twinDiscsFrame();
constexpr int kPlate = 39;
constexpr double kTurnSeconds = 1;

rt::ClipPtr disc(const rt::ClipPtr& clip, int d) { return clip ? clip->child("M" + std::to_string(d)) : nullptr; }
rt::ClipPtr turnButton(const rt::ClipPtr& clip, int d) {
    rt::ClipPtr m = disc(clip, d);
    return m ? m->child("R" + std::to_string(d)) : nullptr;
}
}  // namespace

void TwinDiscsClip::bind(const rt::ClipPtr& clip) {
    kit::bindOwnPuzzle(host_, clip, kDiscs, clip_, [this](const rt::ClipPtr& c) { start(c); });
}

rt::ClipPtr TwinDiscsClip::place(int d, int k) const { return kit::numbered(disc(clip_.lock(), d), "a", k); }

void TwinDiscsClip::start(const rt::ClipPtr& clip) {
    ++serial_;
    if (!kit::startOwnPuzzle(host_, clip, kDiscs, [this] { solve(); })) return;
    puzzle_.restart();
    for (int d : {1, 2}) {
        kit::armClick(turnButton(clip, d), kTurnKey, [this, d] { turn(d); });
        if (rt::ClipPtr s = clip->child("s" + std::to_string(d))) {
            s->gotoAndStop(1);
            if (rt::ClipPtr mc = s->child("mc")) mc->gotoAndStop(1);
            kit::bindFrame(s, 0, [this](const rt::ClipPtr&) { landed(); });
        }
        for (int k = 1; k <= TwinDiscs::kPlaces; ++k)
            kit::armClick(place(d, k), kSlideKey, [this, d, k] {
                puzzle_.slide(d, k);
                showPictures();
                check();
            });
    }
    kit::armClick(clip->child("swapmc"), kTransferKey, [this] { transfer(); });
    showPictures();
}

void TwinDiscsClip::showPictures() {
    for (int d : {1, 2})
        for (int k = 1; k <= TwinDiscs::kPlaces; ++k)
            if (rt::ClipPtr p = place(d, k)) p->gotoAndStop(puzzle_.picture(d, k));
}

void TwinDiscsClip::turn(int d) {
    rt::ClipPtr m = disc(clip_.lock(), d);
    if (!m) return;
    host_.enablefalse();
    const int serial = serial_;
    auto ended = [this, d, serial, weak = rt::WeakClip(m)] {
        if (serial != serial_) return;
        if (rt::ClipPtr c = weak.lock()) c->setRotation(0);
        puzzle_.turn(d);
        showPictures();
        host_.enabletrue();
        check();
    };
    // cut off by a change of scene: the pointer comes back, the disc as it was
    auto dropped = [this, weak = rt::WeakClip(m)] {
        if (rt::ClipPtr c = weak.lock()) c->setRotation(0);
        host_.enabletrue();
    };
    m->setRotation(0);
    host_.tweens().tween(m, rt::TweenProp::Rotation, 90, kTurnSeconds, rt::Ease::QuadOut,
                         host_.inThisScene(ended, dropped));
}

void TwinDiscsClip::transfer() {
    rt::ClipPtr clip = clip_.lock();
    if (!clip) return;
    host_.enablefalse();
    const int one = puzzle_.picture(1, TwinDiscs::kTransfer1), two = puzzle_.picture(2, TwinDiscs::kTransfer2);
    const TwinDiscs::Transfer t = puzzle_.transfer();
    if (t == TwinDiscs::Transfer::None) {
        host_.enabletrue();
        return check();
    }
    const bool toDisc1 = t == TwinDiscs::Transfer::ToDisc1;
    rt::ClipPtr playing = clip->child(toDisc1 ? "s2" : "s1");
    rt::ClipPtr other = clip->child(toDisc1 ? "s1" : "s2");
    if (other) other->setVisible(false);
    if (!playing) {  // a package without the animation: the piece lands at once
        host_.warn("twopuz lacks its transfer animation");
        landed();
        return;
    }
    if (rt::ClipPtr mc = playing->child("mc")) mc->gotoAndStop(toDisc1 ? two : one);
    showPictures();
    check();
    playing->gotoAndPlay(2);
}

void TwinDiscsClip::landed() {
    rt::ClipPtr clip = clip_.lock();
    host_.enabletrue();
    puzzle_.land();
    showPictures();
    for (const char* s : {"s1", "s2"})
        if (rt::ClipPtr c = clip ? clip->child(s) : nullptr) c->setVisible(true);
    check();
    for (const char* s : {"s1", "s2"})
        if (rt::ClipPtr c = clip ? clip->child(s) : nullptr) c->gotoAndStop(1);
}

void TwinDiscsClip::check() {
    if (!host_.flag(kDiscs.solvedFlag) && puzzle_.solved(host_.flag(kDiscs.skip.clueFlag))) solve();
}

void TwinDiscsClip::disarmAll() {
    rt::ClipPtr clip = clip_.lock();
    for (int d : {1, 2}) {
        kit::disarmClick(turnButton(clip, d), kTurnKey);
        for (int k = 1; k <= TwinDiscs::kPlaces; ++k) kit::disarmClick(place(d, k), kSlideKey);
    }
    if (clip) kit::disarmClick(clip->child("swapmc"), kTransferKey);
}

void TwinDiscsClip::solve() {
    if (host_.flag(kDiscs.solvedFlag)) return;
    host_.visiblefalse(kPlate);
    disarmAll();
    kit::openOwnPuzzle(host_, clip_, kDiscs);
}

}  // namespace wm::levels::level12
