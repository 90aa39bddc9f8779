/*
 * Plays a puzzle of turning rings on a clip: RingTurn holds the pictures and the clip's children
 * show them. start() lays the pictures out and arms the clicks, turn() and send() change them, and
 * check() or skip() leads to open(), which records the solve and begins the opening; stop() ends
 * it on the last frame. turning_, ended_ and serial_ carry a slide from its click to its last
 * tween. The handlers capture this, so the binding must outlive the clicks, timers and tweens it
 * hands out.
 */
#include "kit/puzzles/ring_puzzle_clip.h"

#include "kit/puzzles/puzzle_host.h"
#include "kit/scene/clip_steps.h"
#include "runtime/tween/tween.h"

namespace wm::kit {

namespace {
constexpr const char* kTurnKey = "rotateFun";
constexpr const char* kConfirmKey = "checkfun";
constexpr const char* kPlaceKey = "fun4";
}  // namespace

void RingPuzzleClip::bind(const rt::ClipPtr& clip) {
    if (!clip) return host_.warn(std::string("no clip ") + table_.name + " to bind");
    clip_ = clip;
    bindEnds(clip, [this](const rt::ClipPtr& c) { start(c); }, [this](const rt::ClipPtr& c) { stop(c); });
}

rt::ClipPtr RingPuzzleClip::place(int k) const { return numbered(clip_.lock(), table_.placeStem, k); }

void RingPuzzleClip::start(const rt::ClipPtr& clip) {
    clip->stop();
    clip_ = clip;
    // A new number makes tweens left from an earlier visit stale, so they can neither count
    // towards a new turn nor unlock input during it.
    ++serial_;
    turning_ = ended_ = 0;
    // A solved puzzle goes to its last frame before any click is armed or any picture is reset.
    if (host_.flag(table_.solvedFlag)) return showLastFrame(clip);
    for (int r = 1; r <= puzzle_.rings(); ++r) {
        rt::ClipPtr button = numbered(clip, table_.buttonStem, r);
        if (!button)
            host_.warn(std::string(table_.name) + " lacks its ring button " + table_.buttonStem + std::to_string(r));
        armClick(button, kTurnKey, [this, r] { turn(r); });
    }
    // Ring numbers begin at 1, so 0 matches no button and puts them all on frame 1.
    markButtons(0);
    // Ring buttons answer in every copy of the clip; only the confirm and skip buttons depend on
    // the close view.
    const bool closeView = inCloseView(host_, table_.view);
    if (closeView && table_.confirmButton)
        armClick(clip->child(table_.confirmButton), kConfirmKey, [this] { check(); });
    // every place to its start picture, its present position kept as its home
    puzzle_.reset();
    homes_ = placeHomes(host_, clip, table_.name, table_.placeStem, puzzle_.places(),
                        [this](const rt::ClipPtr& p, int k) {
                            p->gotoAndStop(puzzle_.picture(k));
                            if (!table_.pipes.empty()) armClick(p, kPlaceKey, [this, k] { send(k); });
                        });
    for (const RingPipe& pipe : table_.pipes) {
        rt::ClipPtr way = clip->child(pipe.clip);
        if (!way) host_.warn(std::string(table_.name) + " lacks its pipe " + pipe.clip);
        // send() plays the pipe from frame 2 under the lock. Its last frame sends it back to frame
        // 1, where the other handler stops it and unlocks input.
        bindEnds(
            way,
            [this](const rt::ClipPtr& w) {
                w->stop();
                host_.enabletrue();
            },
            [](const rt::ClipPtr& w) { w->gotoAndStop(1); });
    }
    if (closeView) armPuzzleSkip(host_, clip, table_.skip, table_.solvedFlag, [this] { skip(); });
}

void RingPuzzleClip::markButtons(int ring) {
    if (!table_.marksTurned) return;
    for (int r = 1; r <= puzzle_.rings(); ++r)
        if (rt::ClipPtr button = numbered(clip_.lock(), table_.buttonStem, r)) button->gotoAndStop(r == ring ? 2 : 1);
}

// Puts the places home and shows the current pictures in one go. Called after puzzle_.turn(), it
// makes the jump back invisible: each picture is already where its slide ended.
void RingPuzzleClip::showRing(int ring) {
    for (int k : puzzle_.ring(ring))
        if (rt::ClipPtr p = place(k)) {
            p->setX(homes_[k].x);
            p->setY(homes_[k].y);
            p->gotoAndStop(puzzle_.picture(k));
        }
}

void RingPuzzleClip::send(int k) {
    if (table_.placeSound) host_.playsound(table_.placeSound);
    const int picture = puzzle_.picture(k);
    // Only the first pipe that touches k is considered, even when k has nothing to send, so the
    // order of the pipes matters for a place on two of them.
    for (const RingPipe& pipe : table_.pipes) {
        if (pipe.a != k && pipe.b != k) continue;
        if (picture == 0 || picture == table_.empty) break;
        const int other = pipe.a == k ? pipe.b : pipe.a;
        if (rt::ClipPtr clip = clip_.lock())
            if (rt::ClipPtr way = clip->child(pipe.clip)) way->gotoAndPlay(2);
        host_.enablefalse();
        // The picture of k was read beforehand because this line overwrites it. With 5 on k and 2
        // on the other end, k takes 2 and the other end takes 5.
        puzzle_.show(k, puzzle_.picture(other));
        puzzle_.show(other, picture);
        for (int p : {k, other})
            if (rt::ClipPtr c = place(p)) c->gotoAndStop(puzzle_.picture(p));
        break;
    }
    if (!table_.confirmButton) check();
}

// Every place of the ring slides to the place of the next one, the last to the first's.
void RingPuzzleClip::turn(int ring) {
    const std::span<const int> places = puzzle_.ring(ring);
    // A click during a slide is dropped, not queued. With turnLocksInput off, this test alone
    // keeps a second ring from moving shared places in mid-slide.
    if (turning_ != 0 || places.empty() || !clip_.lock()) return;
    if (table_.turnSeconds <= 0) {  // the pictures move on at once
        if (table_.turnSound) host_.playsound(table_.turnSound);
        markButtons(ring);
        puzzle_.turn(ring);
        showRing(ring);
        if (!table_.confirmButton) check();
        return;
    }
    turning_ = ring;
    ended_ = 0;
    if (table_.turnSound) host_.playsound(table_.turnSound);
    markButtons(ring);
    if (table_.turnLocksInput) host_.enablefalse();
    // a turn cut off by a change of scene gives the pointer back and is forgotten
    const int serial = ++serial_;
    // All tweens of the turn share this completion. If the turn is number 4 and a new visit makes
    // serial_ 5, its late completions do nothing. The cut-off step may run once per tween, so it
    // must bear repeating.
    const auto done = forMove(host_, serial_, serial, [this] { tweenEnded(); },
                              [this] {
                                  turning_ = 0;
                                  if (table_.turnLocksInput) host_.enabletrue();
                              });
    rt::Tweens& tweens = host_.tweens();
    for (size_t i = 0; i < places.size(); ++i) {
        // On a ring of places 1, 2, 3, place 1 slides to the home of 2 and place 2 to that of 3;
        // for the last, (2 + 1) % 3 = 0 leads back to the home of 1.
        const rt::Point& to = homes_[places[(i + 1) % places.size()]];
        tweens.tween(place(places[i]), {{rt::TweenProp::X, to.x}, {rt::TweenProp::Y, to.y}}, table_.turnSeconds,
                     rt::Ease::QuadOut, done);
    }
}

// The places jump home and the pictures move one place on instead.
void RingPuzzleClip::tweenEnded() {
    const std::span<const int> places = puzzle_.ring(turning_);
    // Runs once per tween and acts on the last one only: three places give two early returns.
    // turning_ must keep its ring until the pictures have moved.
    if (++ended_ < static_cast<int>(places.size())) return;
    ended_ = 0;
    puzzle_.turn(turning_);
    showRing(turning_);
    turning_ = 0;
    if (table_.turnLocksInput) host_.enabletrue();
    if (!table_.confirmButton) check();
}

// Opens only with the clue seen, so the reward never comes without the solve being recorded,
// and only once: the confirm button stays armed while the clip plays on.
void RingPuzzleClip::check() {
    if (table_.turnLocksInput) host_.enabletrue();
    if (host_.flag(table_.solvedFlag) || !puzzle_.solved()) return;
    if (table_.clueFlag && !host_.flag(table_.clueFlag)) return;
    open();
}

void RingPuzzleClip::skip() {
    if (!host_.flag(table_.solvedFlag)) open();
}

// A solve and a skip end alike: the rings stop turning and the clip plays its opening.
void RingPuzzleClip::open() {
    rt::ClipPtr clip = clip_.lock();
    for (int r = 1; r <= puzzle_.rings(); ++r) disarmClick(numbered(clip, table_.buttonStem, r), kTurnKey);
    if (!table_.pipes.empty())
        for (int k = 1; k <= puzzle_.places(); ++k) disarmClick(place(k), kPlaceKey);
    // Set before any delay, so a second check() or skip() while the opening waits finds the flag
    // and returns.
    host_.setFlag(table_.solvedFlag);
    if (table_.usedItem) host_.visiblefalse(table_.usedItem);
    // With a room to go to, the lock, the opening sound and the play from frame 2 below are all
    // bypassed.
    if (table_.goesTo) return host_.later(table_.openDelayMs, [this] { host_.goToRoom(table_.goesTo); });
    // Held past the end of this method; endPuzzle() releases it when the clip reaches its last
    // frame.
    if (table_.lockWhileOpening) host_.enablefalse();
    // The clip is held weakly, so a waiting opening does not keep it alive and plays nothing on it
    // once it is gone.
    auto opening = [this, weak = rt::WeakClip(clip)] {
        if (table_.openSound) host_.playsound(table_.openSound);
        if (rt::ClipPtr c = weak.lock()) c->gotoAndPlay(2);
    };
    if (table_.openDelayMs > 0)
        host_.later(table_.openDelayMs, opening);
    else
        opening();
}

void RingPuzzleClip::stop(const rt::ClipPtr& clip) {
    clip_ = clip;
    endPuzzle(host_, clip, table_.reward);
}

}  // namespace wm::kit
