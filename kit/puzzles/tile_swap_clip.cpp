#include "kit/puzzles/tile_swap_clip.h"

#include "kit/puzzles/puzzle_host.h"
#include "kit/scene/clip_steps.h"
#include "runtime/tween/tween.h"

namespace wm::kit {

namespace {
constexpr const char* kChooseKey = "m_fun";
}  // namespace

void TileSwapClip::bind(const rt::ClipPtr& clip) {
    if (!clip) return host_.warn(std::string("no clip ") + table_.name + " to bind");
    clip_ = clip;
    bindEnds(
        clip, [this](const rt::ClipPtr& c) { start(c); }, [this](const rt::ClipPtr& c) { stop(c); });
}

void TileSwapClip::clearChoice() {
    first_ = second_ = ended_ = 0;
    busy_ = false;
}

void TileSwapClip::glowsOff() {
    for (int k = 1; k <= puzzle_.places(); ++k)
        if (rt::ClipPtr p = place(k)) p->filters().clear();
}

bool TileSwapClip::start(const rt::ClipPtr& clip) {
    clip->stop();
    clip_ = clip;
    ++visit_;
    clearChoice();
    if (done()) {
        showLastFrame(clip);
        return false;
    }
    puzzle_.reset();
    if (table_.lockClipOnly) lockForSwap(false);  // a clip that stayed on screen since a swap cut off
    const auto setUp = [this](const rt::ClipPtr& p, int k) {
        p->filters().clear();
        p->gotoAndStop(puzzle_.picture(k));
        armClick(p, kChooseKey, [this, k] { choose(k); });
    };
    homes_ = placeHomes(host_, clip, table_.name, table_.placeStem, puzzle_.places(), setUp);
    armPuzzleSkip(host_, clip, table_.skip, table_.solvedFlag, [this] { skip(); });
    return true;
}

// A completion of this visit; one cut off by a change of scene lets the choice go and gives the
// pointer back, unless a new visit has begun.
std::function<void()> TileSwapClip::inVisit(std::function<void()> step) {
    const int visit = visit_;
    return host_.inThisScene(std::move(step), [this, visit] {
        if (visit != visit_) return;
        clearChoice();
        lockForSwap(false);
    });
}

void TileSwapClip::choose(int k) {
    if (table_.chooseSound) host_.playsound(table_.chooseSound);
    if (busy_ || second_ != 0) return;
    rt::ClipPtr chosen = place(k);
    if (first_ == 0) {
        if (puzzle_.isEmpty(k)) return;
        first_ = k;
        if (chosen) chosen->filters() = {table_.glow};
        return;
    }
    second_ = k;
    if (chosen) chosen->filters() = {table_.glow};
    lockForSwap(true);
    busy_ = true;
    rt::Tweens& tweens = host_.tweens();
    const rt::ClipPtr first = place(first_);
    const bool alike = table_.samePictureCancels && puzzle_.picture(first_) == puzzle_.picture(k);
    if (alike || !puzzle_.canSwap(first_, k)) {  // the first place again, or one off its list: let it go
        glowsOff();
        if (table_.cancelFreesAtOnce) {
            clearChoice();
            return host_.enabletrue();
        }
        tweens.tween(first, {{rt::TweenProp::ScaleX, 1}, {rt::TweenProp::ScaleY, 1}}, table_.moveSeconds);
        if (k != first_)
            tweens.tween(chosen, {{rt::TweenProp::ScaleX, 1}, {rt::TweenProp::ScaleY, 1}}, table_.moveSeconds);
        return busyFor(false);
    }
    const auto done = inVisit([this] { slid(); });
    const rt::Point a = homes_[first_], b = homes_[k];
    tweens.tween(first, {{rt::TweenProp::X, b.x}, {rt::TweenProp::Y, b.y}}, table_.moveSeconds, rt::Ease::QuadOut,
                 done);
    tweens.tween(chosen, {{rt::TweenProp::X, a.x}, {rt::TweenProp::Y, a.y}}, table_.moveSeconds, rt::Ease::QuadOut,
                 done);
}

void TileSwapClip::slid() {
    if (++ended_ < 2) return;
    ended_ = 0;
    const auto done = inVisit([this] { settled(); });
    for (int k : {first_, second_})
        host_.tweens().tween(place(k), {{rt::TweenProp::ScaleX, table_.settleScale}, {rt::TweenProp::ScaleY, table_.settleScale}},
                             table_.moveSeconds, rt::Ease::QuadOut, done);
}

// Both places jump home and trade pictures.
void TileSwapClip::settled() {
    glowsOff();
    if (++ended_ < 2) return;
    ended_ = 0;
    puzzle_.swap(first_, second_);
    for (int k : {first_, second_}) {
        rt::ClipPtr p = place(k);
        if (!p) continue;
        p->setX(homes_[k].x);
        p->setY(homes_[k].y);
        // a shrunk place left so would stay a speck for the rest of the puzzle
        p->setScaleX(1);
        p->setScaleY(1);
        p->gotoAndStop(puzzle_.picture(k));
    }
    lockForSwap(false);
    busyFor(true);
}

// The busy spell after a swap or a cancel. Cut off by a change of scene, a swap that solved the
// puzzle still counts and a cancel gives the pointer back; the next visit's start forgets the rest.
void TileSwapClip::busyFor(bool afterSwap) {
    const bool solves = afterSwap && puzzle_.solved() && (!table_.clueFlag || host_.flag(table_.clueFlag));
    const int visit = visit_;
    host_.later(
        table_.busyMs,
        host_.inThisScene(
            [this, afterSwap] {
                clearChoice();
                lockForSwap(false);
                if (afterSwap) check();
            },
            [this, solves, afterSwap, visit] {
                if (solves && !done()) host_.setFlag(table_.solvedFlag);
                if (!afterSwap && visit == visit_) lockForSwap(false);
            }),
        StepScope::Game);
}

void TileSwapClip::check() {
    if (table_.clueFlag && !host_.flag(table_.clueFlag)) return;
    if (!done() && puzzle_.solved()) open();
}

void TileSwapClip::skip() {
    if (!done()) open();
}

bool TileSwapClip::done() const { return !table_.replaysSolved && host_.flag(table_.solvedFlag); }

void TileSwapClip::lockForSwap(bool on) {
    if (!table_.lockClipOnly) {
        if (on)
            host_.enablefalse();
        else
            host_.enabletrue();
        return;
    }
    if (rt::ClipPtr clip = clip_.lock()) {
        clip->setMouseEnabled(!on);
        clip->setMouseChildren(!on);
    }
}

// The solve, swapped or skipped: the places and the skip go quiet and the flag is set, so a player
// who leaves before the clip opens finds it open on return.
void TileSwapClip::open() {
    rt::ClipPtr clip = clip_.lock();
    for (int k = 1; k <= puzzle_.places(); ++k) disarmClick(place(k), kChooseKey);
    if (clip && table_.skip.child) disarmClick(clip->child(table_.skip.child), table_.skip.key);
    host_.setFlag(table_.solvedFlag);
    if (table_.usedItem) host_.visiblefalse(table_.usedItem);
    if (table_.goesTo) return host_.later(table_.openDelayMs, [this] { host_.goToRoom(table_.goesTo); });
    host_.later(table_.openDelayMs, [this, weak = rt::WeakClip(clip)] {
        if (table_.lockWhileOpening) host_.enablefalse();
        if (table_.openSound) host_.playsound(table_.openSound);
        rt::ClipPtr c = weak.lock();
        if (!c) return;
        if (table_.openLabel)
            c->gotoAndPlay(table_.openLabel);
        else
            c->gotoAndPlay(table_.openFrame);
    });
}

void TileSwapClip::stop(const rt::ClipPtr& clip) {
    clip_ = clip;
    endPuzzle(host_, clip, table_.reward);
}

}  // namespace wm::kit
