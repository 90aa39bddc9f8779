/*
 * Turns clicks on places into moves of the SlidingTiles and opens the clip once they solve it. A
 * press either swaps the pictures at once or starts tweens, whose ends meet in moveEnded; only
 * there does the logic make the move. Both ways lead to check, unless a confirm button is there to
 * call it, and check or skip leads to open. moving_ holds off further presses during a slide, and
 * serial_ tells the ends of the present move from those of an earlier move or visit.
 */
#include "kit/puzzles/sliding_tiles_clip.h"

#include "kit/puzzles/puzzle_host.h"
#include "kit/scene/clip_steps.h"
#include "runtime/tween/tween.h"

namespace wm::kit {

namespace {
constexpr const char* kPressKey = "fun2";
constexpr const char* kConfirmKey = "FcheckFun";
}  // namespace

void SlidingTilesClip::bind(const rt::ClipPtr& clip) {
    if (!clip) return host_.warn(std::string("no clip ") + table_.name + " to bind");
    clip_ = clip;
    bindEnds(
        clip, [this](const rt::ClipPtr& c) { start(c); }, [this](const rt::ClipPtr& c) { stop(c); });
}

rt::ClipPtr SlidingTilesClip::place(int k) const { return numbered(clip_.lock(), table_.placeStem, k); }

bool SlidingTilesClip::start(const rt::ClipPtr& clip) {
    clip->stop();
    clip_ = clip;
    // A slide still under way from the last visit loses its claim here, before the counters below
    // are cleared.
    ++serial_;
    moving_ = into_ = ended_ = 0;
    if (done()) {
        if (table_.solvedStage)
            clip->gotoAndStop(table_.solvedStage);
        else
            showLastFrame(clip);
        return false;
    }
    // every place to its start picture, armed, its present position kept as its home
    puzzle_.reset();
    const auto setUp = [this](const rt::ClipPtr& p, int k) {
        p->gotoAndStop(puzzle_.picture(k));
        armClick(p, kPressKey, [this, k] { press(k); });
    };
    homes_ = placeHomes(host_, clip, table_.name, table_.placeStem, puzzle_.places(), setUp);
    // Outside the close view the places are still armed, but neither the confirm button nor the
    // skip is.
    if (inCloseView(host_, table_.view)) {
        if (table_.confirmButton) armClick(clip->child(table_.confirmButton), kConfirmKey, [this] { check(); });
        armPuzzleSkip(host_, clip, table_.skip, table_.solvedFlag, [this] { skip(); });
    }
    return true;
}

void SlidingTilesClip::press(int k) {
    if (moving_ != 0) return;  // a move is running
    if (table_.pressSound) host_.playsound(table_.pressSound);
    if (table_.glowOnClick)
        if (rt::ClipPtr p = place(k)) p->filters() = {table_.glow};
    // Asked before anything moves, so a refused press leaves the board and the input lock
    // untouched.
    const int to = puzzle_.target(k);
    if (to == 0) {             // the empty place, or no empty neighbour
        // The clicked tile has just been given its glow above, and this takes it off again with
        // the others. A click on the empty place leaves all glows as they are.
        if (table_.glowOnClick && !puzzle_.isEmpty(k))
            for (int j = 1; j <= puzzle_.places(); ++j)
                if (rt::ClipPtr p = place(j)) p->filters().clear();
        // a board put right before its clue was seen opens on the next click after
        if (table_.moveSeconds <= 0 && table_.testsEveryClick && !table_.confirmButton) check();
        return;
    }
    // No lock and no moving_ here: the move is complete before press returns.
    if (table_.moveSeconds <= 0) {  // the picture jumps
        puzzle_.move(k);
        showPlace(k);
        showPlace(to);
        if (!table_.confirmButton) check();
        return;
    }
    // The logic still holds the old board during the slide; these two places are all that
    // moveEnded needs to finish it.
    moving_ = k;
    into_ = to;
    ended_ = 0;
    if (rt::ClipPtr p = place(k)) p->filters() = {table_.glow};
    lockForMove(true);
    // a move cut off by a change of scene gives the pointer back and is forgotten
    const int serial = ++serial_;
    const auto done = forMove(host_, serial_, serial, [this] { moveEnded(); },
                              [this] {
                                  moving_ = 0;
                                  lockForMove(false);
                              });
    rt::Tweens& tweens = host_.tweens();
    // The targets are the stored homes rather than present positions, so repeated moves cannot
    // make the places drift.
    const rt::Point a = homes_[k], b = homes_[to];
    const auto slide = [&tweens, this](int k, rt::Point at, std::function<void()> then) {
        tweens.tween(place(k), {{rt::TweenProp::X, at.x}, {rt::TweenProp::Y, at.y}}, table_.moveSeconds,
                     rt::Ease::QuadOut, std::move(then));
    };
    rt::ClipPtr via;
    // A path listed as 1, 2 via 5 serves the move from 1 to 2 and the one from 2 to 1.
    for (const SlidePath& path : table_.paths)
        if ((path.a == k && path.b == to) || (path.a == to && path.b == k)) via = numbered(clip_.lock(), table_.placeStem, path.via);
    if (via) {
        const rt::Point w{via->x(), via->y()};
        // Two legs of moveSeconds each, and only the second reports to done. The empty place
        // arrives after one leg, so the move then ends with the tile.
        slide(k, w, [slide, k, b, done] { slide(k, b, done); });
    } else {
        slide(k, b, done);
    }
    if (table_.emptyStays)
        ended_ = 1;  // one tween only
    else
        slide(to, a, done);
}

// Every click tests the solve, moved or not: a board solved before its clue was seen opens on the
// next click once it has been.
void SlidingTilesClip::lockForMove(bool on) {
    if (!table_.lockClipOnly) {
        if (on)
            host_.enablefalse();
        else
            host_.enabletrue();
        return;
    }
    // Refusing the pointer on the clip and its children stops clicks on the tiles, while the rest
    // of the level still takes input.
    if (rt::ClipPtr clip = clip_.lock()) {
        clip->setMouseEnabled(!on);
        clip->setMouseChildren(!on);
    }
}

void SlidingTilesClip::moveEnded() {
    // The tile and the empty place end separately, and the first to end returns here.
    if (++ended_ < 2) return;
    ended_ = 0;
    const int from = moving_, to = into_;
    moving_ = into_ = 0;
    // The board has not changed since the press, so move finds the same target again, the place in
    // into_.
    puzzle_.move(from);
    for (int k : {from, to}) {
        rt::ClipPtr p = place(k);
        if (!p) continue;
        // Each place goes back to its home and shows its new picture there. The tile's picture is
        // then where the slide left it, though the clips have changed roles.
        p->setX(homes_[k].x);
        p->setY(homes_[k].y);
        p->gotoAndStop(puzzle_.picture(k));
        p->filters().clear();
    }
    // Released before check, since a solve may take the input lock again in open; in the other
    // order this would lift the lock of the opening.
    lockForMove(false);
    if (!table_.confirmButton) check();
}

void SlidingTilesClip::showPlace(int k) {
    if (rt::ClipPtr p = place(k)) p->gotoAndStop(puzzle_.picture(k));
}

// With replaysSolved this stays false even once the flag is set, so start deals a new board and
// both check and skip can open again.
bool SlidingTilesClip::done() const { return !table_.replaysSolved && host_.flag(table_.solvedFlag); }

void SlidingTilesClip::check() {
    if (done() || !puzzle_.solved()) return;
    // The board stays as it is when the clue is missing, so a later check can still open it.
    if (table_.clueFlag && !host_.flag(table_.clueFlag)) return;
    open();
}

// A skip once solved would send the clip back from wherever it went on to the opening.
void SlidingTilesClip::skip() {
    if (!done()) open();
}

void SlidingTilesClip::open() {
    rt::ClipPtr clip = clip_.lock();
    if (clip && table_.confirmButton) disarmClick(clip->child(table_.confirmButton), kConfirmKey);
    // The places are disarmed at the solve, not at the opening, so the board cannot be changed
    // during the delay.
    for (int k = 1; k <= puzzle_.places(); ++k) disarmClick(place(k), kPressKey);
    if (table_.takesOut) host_.visiblefalse(table_.takesOut);
    // This way returns before the input lock, the opening sound and the opening frames, none of
    // which apply when the solve leads to a room.
    if (table_.goesTo) {
        host_.setFlag(table_.solvedFlag);
        return host_.later(table_.openDelayMs, [this] { host_.goToRoom(table_.goesTo); });
    }
    if (table_.lockWhileOpening) host_.enablefalse();
    host_.setFlag(table_.solvedFlag);
    // The clip is held weakly: if it is gone when the delay has passed, neither the sound nor the
    // opening plays.
    auto play = [this, weak = rt::WeakClip(clip)] {
        rt::ClipPtr c = weak.lock();
        if (!c) return;
        if (table_.openSound) host_.playsound(table_.openSound);
        if (table_.openLabel)
            c->gotoAndPlay(table_.openLabel);
        else
            c->gotoAndPlay(2);
    };
    if (table_.openDelayMs > 0)
        host_.later(table_.openDelayMs, play);
    else
        play();
}

// The last frame may be reached on a visit where start did not run first, so the clip is taken
// anew before the rewards are offered.
void SlidingTilesClip::stop(const rt::ClipPtr& clip) {
    clip_ = clip;
    endPuzzle(host_, clip, table_.reward);
    offerPuzzleReward(host_, clip, table_.secondReward);
}

}  // namespace wm::kit
