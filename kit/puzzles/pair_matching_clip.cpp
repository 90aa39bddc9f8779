/*
 * Plays pair matching on a clip, with the rules kept in matching_ and faces_. start() resets both
 * and arms the buttons, and press() then takes one of two ways. Without face-up tiles, a found
 * group hides its buttons and lights its lamps, and checkLamps() decides the solve. With them,
 * turn() shows tiles, turns a miss back after a delay and asks faces_ for the solve. Both ways,
 * like the skip, end in open(), and stop() gives the reward at the last frame.
 */
#include "kit/puzzles/pair_matching_clip.h"

#include "kit/puzzles/puzzle_host.h"
#include "kit/scene/clip_steps.h"

namespace wm::kit {

namespace {
constexpr const char* kPressKey = "ccfun";
constexpr int kUp = 1, kDown = 2;  // the frames of a button, and of a lamp off and lit

void stopAt(const rt::ClipPtr& clip, int frame) {
    if (clip) clip->gotoAndStop(frame);
}
}  // namespace

void PairMatchingClip::bind(const rt::ClipPtr& clip) {
    if (!clip) return host_.warn(std::string("no clip ") + table_.name + " to bind");
    clip_ = clip;
    bindFirstAndLast(
        clip, [this](const rt::ClipPtr& c) { start(c); }, [this](const rt::ClipPtr& c) { stop(c); });
}

// Gives null for a null name as well, so callers can walk the fixed-size name arrays without
// testing their unused slots.
rt::ClipPtr PairMatchingClip::child(const char* name) const {
    rt::ClipPtr clip = clip_.lock();
    return clip && name ? clip->child(name) : nullptr;
}

void PairMatchingClip::start(const rt::ClipPtr& clip) {
    clip->stop();
    clip_ = clip;
    // A new number for this run, by which a delayed turn-back from an earlier run knows it is out
    // of date.
    ++visit_;
    if (host_.flag(table_.solvedFlag)) return showLastFrame(clip);
    matching_.reset();
    faces_.reset();
    for (int k = 1; k <= table_.buttons; ++k) {
        rt::ClipPtr b = numbered(clip, table_.buttonStem, k);
        if (!b) continue;
        b->gotoAndStop(kUp);
        armClick(b, kPressKey, [this, k] { press(k); });
    }
    for (const PairGroup& g : table_.groups)
        for (const char* lamp : g.lamps) stopAt(child(lamp), kUp);
    showProgress(1);
    armPuzzleSkip(host_, clip, table_.skip, table_.solvedFlag, [this] { skip(); });
}

void PairMatchingClip::press(int k) {
    rt::ClipPtr clip = clip_.lock();
    rt::ClipPtr button = numbered(clip, table_.buttonStem, k);
    if (!button || host_.flag(table_.solvedFlag)) return;
    if (table_.pressSound) host_.playsound(table_.pressSound);
    if (faceUp()) return turn(k, button);
    button->gotoAndStop(kDown);
    // The clip's own name is what gets matched, so the names in the groups must equal those of the
    // buttons.
    const PairPress r = matching_.press(button->name());
    if (r.kind == PairPress::Missed) {
        for (int b = 1; b <= table_.buttons; ++b) stopAt(numbered(clip, table_.buttonStem, b), kUp);
        return;
    }
    // While the presses may still become a group, the button just stays down.
    if (r.kind != PairPress::Matched) return;
    const PairGroup& group = table_.groups[r.group];
    for (const char* name : group.buttons)
        if (rt::ClipPtr b = child(name)) b->setVisible(false);
    for (const char* lamp : group.lamps) stopAt(child(lamp), kDown);
    // Comes after the lamps are lit, because the test reads their current frames.
    checkLamps();
}

// The solve counts pairs found, never faces shown: a miss still showing, with a tap of the next
// try beside it, can have every tile face up.
void PairMatchingClip::turn(int k, const rt::ClipPtr& tile) {
    // Must come before the tile is turned: read afterwards, the frame would be kDown on each tap
    // and no try would ever count a new tile.
    const FacePress r = faces_.press(k, tile->currentFrame() == kDown);
    tile->gotoAndStop(kDown);
    if (r.kind == FacePress::Matched) {
        // A found pair stays face up and takes no more taps, so it cannot spoil a later try.
        disarmClick(numbered(clip_.lock(), table_.buttonStem, r.first), kPressKey);
        disarmClick(tile, kPressKey);
        for (const PairProgress& p : table_.progress)
            if (p.found == faces_.found()) showProgress(p.frame);
    } else if (r.kind == FacePress::Missed) {
        // Both tiles stay visible for missShowsMs. Taps are still taken meanwhile, so the step
        // compares with the state faces_ has when it runs.
        host_.later(table_.missShowsMs, [this, visit = visit_, a = r.first, b = k] {
            if (visit != visit_) return;
            // a tile the next try has turned again stays up
            for (int t : {a, b})
                if (!(faces_.tries() == 1 && faces_.first() == t)) stopAt(numbered(clip_.lock(), table_.buttonStem, t), kUp);
        });
    }
    if (faces_.solved()) open();
}

void PairMatchingClip::showProgress(int frame) {
    for (const char* f : table_.figures) stopAt(child(f), frame);
}

// The solved test: every lamp lit.
void PairMatchingClip::checkLamps() {
    for (const PairGroup& g : table_.groups)
        for (const char* name : g.lamps) {
            rt::ClipPtr lamp = child(name);
            // An unused slot is passed over, but a named lamp the clip lacks counts as unlit and
            // holds back the solve.
            if (name && (!lamp || lamp->currentFrame() != kDown)) return;
        }
    open();
}

void PairMatchingClip::skip() {
    if (!host_.flag(table_.solvedFlag)) open();
}

// Solved or skipped: the buttons and the skip go quiet and the flag is set, then the clip opens.
void PairMatchingClip::open() {
    rt::ClipPtr clip = clip_.lock();
    for (int k = 1; k <= table_.buttons; ++k) disarmClick(numbered(clip, table_.buttonStem, k), kPressKey);
    if (clip && table_.skip.child) disarmClick(clip->child(table_.skip.child), table_.skip.key);
    // Set at once, not after the delay, so press() and skip() already return early while the
    // opening is pending.
    host_.setFlag(table_.solvedFlag);
    // Holds its own weak copy, so the clip that was solved opens even if clip_ has moved on to
    // another one.
    host_.later(table_.openDelayMs, [this, weak = clip_] {
        rt::ClipPtr c = weak.lock();
        if (!c) return;
        if (table_.lockWhileOpening) host_.enablefalse();
        if (table_.openLabel)
            c->gotoAndPlay(table_.openLabel);
        else
            c->gotoAndPlay(2);
    });
}

void PairMatchingClip::stop(const rt::ClipPtr& clip) {
    clip_ = clip;
    endPuzzle(host_, clip, table_.reward);
}

}  // namespace wm::kit
