#include "levels/level01/puzzles/ring_puzzle_clip.h"

#include "levels/level01/puzzles/puzzle_controls.h"
#include "levels/level01/puzzles/puzzle_host.h"
#include "levels/level01/puzzles/puzzle_names.h"
#include "levels/level01/tables/sounds.h"
#include "runtime/tween/tween.h"

namespace wm::levels::level01 {

using namespace names;

void RingPuzzleClip::bind(const rt::ClipPtr& clip, bool closeView) {
    if (!clip) return;
    bindPuzzleEnds(clip, clip_, [this] { fmain6_puz1_startfun(); }, [this] { fmain6_puz1_stopfun(); });
    if (closeView) armSkipButton(clip, host_.flag(kappal_saw1), "skipclkfun1", [this] { skipclkfun1(); });
}

rt::ClipPtr RingPuzzleClip::tile(int k) const { return numbered(clip_.lock(), "m", k); }

void RingPuzzleClip::fmain6_puz1_startfun() {
    rt::ClipPtr clip = clip_.lock();
    if (!clip) return;
    clip->stop();
    if (host_.flag(rotate_puzdone)) {
        clip->gotoAndStop(clip->totalFrames());
        return;
    }
    armClick(clip->child("n1"), "rotateFun", [this] { rotateFun(1); });
    armClick(clip->child("n2"), "rotateFun", [this] { rotateFun(2); });
    if (onLabel(host_, kRingView)) armClick(clip->child("lock1"), "checkfun", [this] { checkfun(); });
    getpos();
}

// Back to the start on every visit until solved: nothing of the layout is kept.
void RingPuzzleClip::getpos() {
    ++turnSerial_;
    arrRotate = {};
    turning_ = 0;
    SRcount1 = 0;
    puzzle_.reset();
    for (int k = 1; k <= RingPuzzle::kTiles; ++k) {
        rt::ClipPtr t = tile(k);
        homes_[k] = t ? Home{t->x(), t->y()} : Home{};
        if (t) t->gotoAndStop(puzzle_.picture(k));
    }
}

// Every tile of the ring slides to the place of the next one, the last to the first's.
void RingPuzzleClip::rotateFun(int id) {
    if (!arrRotate.empty()) return;  // a turn is running
    const std::span<const int> ring = RingPuzzle::ring(id);
    if (ring.empty()) return;
    arrRotate = ring;
    turning_ = id;
    SRcount1 = 0;
    const int serial = ++turnSerial_;
    const auto done = host_.inThisScene(
        [this, serial] {
            if (serial == turnSerial_) tweenEndFun();
        },
        [this, serial] {
            if (serial == turnSerial_) host_.enabletrue();
        });
    rt::Tweens& tweens = host_.tweens();
    for (size_t i = 0; i < ring.size(); ++i) {
        const Home& to = homes_[ring[(i + 1) % ring.size()]];
        tweens.tween(tile(ring[i]), {{rt::TweenProp::X, to.dx}, {rt::TweenProp::Y, to.dy}}, kTileSeconds,
                     rt::Ease::QuadOut, done);
    }
    host_.enablefalse();
}

void RingPuzzleClip::tweenEndFun() {
    ++SRcount1;
    if (SRcount1 < static_cast<int>(arrRotate.size())) return;
    SRcount1 = 0;
    tweenEndFun2();
}

// The tiles jump home and the pictures move one place on instead.
void RingPuzzleClip::tweenEndFun2() {
    const std::span<const int> ring = arrRotate;
    puzzle_.turn(turning_);
    for (int k : ring)
        if (rt::ClipPtr t = tile(k)) {
            t->setX(homes_[k].dx);
            t->setY(homes_[k].dy);
        }
    showPictures(ring);
    arrRotate = {};
    turning_ = 0;
    host_.enabletrue();
}

void RingPuzzleClip::showPictures(std::span<const int> tiles) {
    for (int k : tiles)
        if (rt::ClipPtr t = tile(k)) t->gotoAndStop(puzzle_.picture(k));
}

// Opens only with the clue seen, so the reward never comes without the solve being recorded,
// and only once: the button stays armed while the clip plays on.
void RingPuzzleClip::checkfun() {
    host_.enabletrue();
    if (host_.flag(rotate_puzdone) || !puzzle_.solved() || !host_.flag(kappal_saw1)) return;
    open();
}

void RingPuzzleClip::skipclkfun1() {
    host_.skipcallfunction([this] { skipfinishfun1(); }, rotate_puzdone);
}

void RingPuzzleClip::skipfinishfun1() {
    if (host_.flag(rotate_puzdone)) return;
    open();
}

void RingPuzzleClip::open() {
    host_.setFlag(rotate_puzdone);
    host_.visiblefalse(kPaperBoat);
    rt::ClipPtr clip = clip_.lock();
    if (clip) {
        disarm(clip->child("n1"), "rotateFun");
        disarm(clip->child("n2"), "rotateFun");
    }
    host_.playsound(kSlide);
    if (clip) clip->gotoAndPlay(2);
}

void RingPuzzleClip::fmain6_puz1_stopfun() {
    host_.enabletrue();
    rt::ClipPtr clip = clip_.lock();
    if (!clip) return;
    clip->stop();
    host_.offerReward(clip, kClue, colorchart_taken1);
}

}  // namespace wm::levels::level01
