#include "levels/level11/puzzles/hex_board.h"

#include <memory>
#include <string>

#include "kit/puzzles/puzzle_host.h"
#include "kit/puzzles/puzzle_steps.h"
#include "kit/scene/clip_steps.h"
#include "levels/level11/tables/hex_board.h"
#include "runtime/tween/tween.h"

namespace wm::levels::level11 {

namespace {

constexpr const char* kClue = "puzzlesolved27";      // the smashed paper's clue seen
constexpr const char* kSolved = "puzzlesolved42_2";  // also the skip key
constexpr const char* kTapKey = "m_funs";
constexpr double kSeconds = 0.3;
constexpr double kShrunk = 0.13;
constexpr rt::GlowFilter glow1{.color = 0xffffff, .alpha = 1, .blurX = 10, .blurY = 10, .inner = true};
constexpr kit::PuzzleSkip kSkip{.child = "skip_btn", .clueFlag = kClue, .key = "skipclkfun1"};
constexpr kit::PuzzleReward kLever{.child = "obj22", .picture = 22, .takenFlag = "obj22_taken"};

}  // namespace

HexBoard::HexBoard(kit::PuzzleHost& host) : host_(host), board_(hexBoard()) {}

rt::ClipPtr HexBoard::cell(int k) const { return kit::numbered(clip_.lock(), "N", k); }

void HexBoard::bind(const rt::ClipPtr& clip) {
    if (!clip) return host_.warn("no puzzle_clip1 to bind");
    kit::bindFirstAndLast(
        clip, [this](const rt::ClipPtr& c) { start(c); }, [this](const rt::ClipPtr& c) { stop(c); });
}

void HexBoard::clipTakesPointer(bool on) {
    if (rt::ClipPtr c = clip_.lock()) {
        c->setMouseEnabled(on);
        c->setMouseChildren(on);
    }
}

void HexBoard::clearGlows() {
    for (int k = 1; k <= kHexCells; ++k)
        if (rt::ClipPtr p = cell(k)) p->filters().clear();
}

void HexBoard::release() {
    selected_ = target_ = 0;
    busy_ = false;
    clipTakesPointer(true);
}

void HexBoard::putHome(int k) {
    rt::ClipPtr p = cell(k);
    if (!p || k >= static_cast<int>(homes_.size())) return;
    p->setX(homes_[k].x);
    p->setY(homes_[k].y);
    p->setScaleX(scales_[k]);
    p->setScaleY(scales_[k]);
}

void HexBoard::start(const rt::ClipPtr& clip) {
    clip->stop();
    // a cell found again on the same clip may still be shrunk by a move cut off there: the scale
    // it was first found at is its own
    const bool sameClip = clip_.lock() == clip && scales_.size() == kHexCells + 1;
    clip_ = clip;
    ++serial_;
    board_.reset();
    release();
    if (host_.flag(kSolved)) return kit::showLastFrame(clip);
    if (!sameClip) scales_.assign(kHexCells + 1, 1);
    const std::vector<rt::Point> firstHomes = homes_;
    homes_ = kit::placeHomes(host_, clip, "puzzle_clip1", "N", kHexCells, [this, sameClip](const rt::ClipPtr& p, int k) {
        host_.tweens().cancel(p);  // a glide or shrink cut off by this start
        if (!sameClip) scales_[k] = p->scaleX();
        p->setScaleX(scales_[k]);
        p->setScaleY(scales_[k]);
        p->filters().clear();
        p->gotoAndStop(board_.picture(k));
        if (rt::ClipPtr m = p->child("m")) m->gotoAndStop(1);  // no target marked yet
        kit::armClick(p, kTapKey, [this, k] { tap(k); });
    });
    if (sameClip && firstHomes.size() == homes_.size()) {  // homes as first found, not where a cut-off glide left them
        homes_ = firstHomes;
        for (int k = 1; k <= kHexCells; ++k) putHome(k);
    }
    kit::armPuzzleSkip(host_, clip, kSkip, kSolved, [this] { solve(); });
}

void HexBoard::tap(int k) {
    host_.playsound("epi1click");
    if (busy_) return;
    rt::ClipPtr c = cell(k);
    if (!c) return;
    const bool empty = board_.isEmpty(k);
    if (selected_ == 0) {  // an empty cell with nothing chosen does nothing
        if (!empty) {
            c->filters() = {glow1};
            selected_ = k;
        }
        return;
    }
    if (!empty) {  // the chosen piece again, or another: the choice is dropped
        clearGlows();
        return release();
    }
    if (rt::ClipPtr m = c->child("m")) m->gotoAndStop(2);
    target_ = k;
    clipTakesPointer(false);
    if (board_.linked(selected_, k)) return move();
    // not next to the piece: both shrink, and the choice goes 100 ms on
    clearGlows();
    busy_ = true;
    shrink(selected_, k, {});
    const int serial = serial_;
    host_.later(100, [this, serial] {
        if (serial == serial_) release();
    });
}

// Both cells tween to 0.13 and, once both are there (or the scene changed), back to their scale.
void HexBoard::shrink(int a, int b, std::function<void()> then) {
    auto ended = std::make_shared<int>(0);  // count2: this shrink's own
    const int serial = serial_;
    const auto back = [this, a, b, serial] {
        if (serial != serial_) return;
        putHome(a);
        putHome(b);
    };
    const auto done = host_.inThisScene(
        [ended, back, then] {  // tweenEndFun2
            if (++*ended < 2) return;
            back();
            if (then) then();
        },
        back);
    for (int k : {a, b})
        if (rt::ClipPtr p = cell(k))
            host_.tweens().tween(p, {{rt::TweenProp::ScaleX, kShrunk}, {rt::TweenProp::ScaleY, kShrunk}}, kSeconds,
                                 rt::Ease::QuadOut, done);
}

void HexBoard::move() {
    busy_ = true;
    const int a = selected_, b = target_;
    rt::ClipPtr pa = cell(a), pb = cell(b);
    if (!pa || !pb) return release();
    const int serial = serial_;
    const auto exchange = [this, a, b, serial] {
        if (serial != serial_) return;
        if (rt::ClipPtr p = cell(a)) p->filters().clear();
        if (rt::ClipPtr p = cell(b)) p->filters().clear();
        board_.moveTo(a, b);
        for (int k : {a, b}) {
            putHome(k);
            if (rt::ClipPtr p = cell(k)) p->gotoAndStop(board_.picture(k));
        }
        clipTakesPointer(true);
        host_.later(10, [this, serial] {
            if (serial != serial_) return;
            release();
            checkfun50();
        });
    };
    auto ended = std::make_shared<int>(0);  // count1: this move's own
    const auto glided = kit::forMove(
        host_, serial_, serial,
        [this, a, b, ended, exchange] {  // tweenEndFun
            if (++*ended == 2) shrink(a, b, exchange);
        },
        [this, a, b] {  // cut off by leaving: nothing stays displaced
            putHome(a);
            putHome(b);
            release();
        });
    host_.tweens().tween(pa, {{rt::TweenProp::X, homes_[b].x}, {rt::TweenProp::Y, homes_[b].y}}, kSeconds,
                         rt::Ease::QuadOut, glided);
    host_.tweens().tween(pb, {{rt::TweenProp::X, homes_[a].x}, {rt::TweenProp::Y, homes_[a].y}}, kSeconds,
                         rt::Ease::QuadOut, glided);
}

void HexBoard::checkfun50() {
    if (board_.solved() && host_.flag(kClue)) solve();
}

// The goal test's success and the skip alike: the smashed paper is used up and the board plays on
// to the lever; no input lock.
void HexBoard::solve() {
    if (host_.flag(kSolved)) return;
    for (int k = 1; k <= kHexCells; ++k) kit::disarmClick(cell(k), kTapKey);
    host_.setFlag(kSolved);
    host_.visiblefalse(63);
    if (rt::ClipPtr c = clip_.lock()) c->gotoAndPlay(2);
}

void HexBoard::stop(const rt::ClipPtr& clip) {
    clip_ = clip;
    kit::endPuzzle(host_, clip, kLever);
}

}  // namespace wm::levels::level11
