/*
 * Runs the five-button puzzle on the clip bound or entered last. The first-frame step resets the
 * try and arms the buttons, each press is judged by sequence_, and confirming a complete sequence
 * plays the clip to its last frame, where the reward is offered. The frames of the buttons and of
 * chesld mirror sequence_, so they must advance and go back together with it.
 */
#include "levels/level01/puzzles/colour_sequence_clip.h"

#include "levels/level01/puzzles/puzzle_controls.h"
#include "levels/level01/puzzles/puzzle_host.h"
#include "levels/level01/puzzles/puzzle_names.h"
#include "levels/level01/tables/sounds.h"

namespace wm::levels::level01 {

using namespace names;

void ColourSequenceClip::bind(const rt::ClipPtr& clip) {
    bindPuzzleEnds(clip, clip_, [this] { fmain6_color1_startfun(); }, [this] { fmain6_color1_stopfun(); });
}

rt::ClipPtr ColourSequenceClip::button(int k) const { return numbered(clip_.lock(), "S", k); }

void ColourSequenceClip::fmain6_color1_startfun() {
    rt::ClipPtr clip = clip_.lock();
    if (!clip) return;
    clip->stop();
    // Once solved, the clip goes straight to its last frame and no button is armed.
    if (host_.flag(order_clikd1)) {
        clip->gotoAndStop(clip->totalFrames());
        return;
    }
    sequence_.reset();
    if (rt::ClipPtr chesld = clip->child("chesld")) chesld->stop();
    for (int k = 1; k <= kButtons; ++k) {
        rt::ClipPtr b = button(k);
        if (!b) continue;
        b->stop();  // a button steps on one frame per right press and must stay there
        armClick(b, "ccfun", [this, k] { ccfun(k); });
    }
}

void ColourSequenceClip::ccfun(int k) {
    // This check comes before press(), so clicks made too early leave no trace in the sequence.
    if (!host_.flag(order_saw)) return;
    rt::ClipPtr clip = clip_.lock();
    if (!clip) return;
    rt::ClipPtr chesld = clip->child("chesld");
    if (sequence_.press("S" + std::to_string(k)) == ColourSequence::Press::Right) {
        if (rt::ClipPtr b = button(k)) b->nextFrame();
        if (chesld) chesld->nextFrame();
        // Only the close view arms lock1; in the room view presses count but cannot be confirmed.
        // It is armed from the first right press, and complete() turns early clicks away: after
        // three presses st holds 6 of the 26 characters.
        if (onLabel(host_, kColourView))
            armClick(clip->child("lock1"), "fmain6_color1_lock1_fun", [this] { fmain6_color1_lock1_fun(); });
        return;
    }
    // press() has already emptied the sequence, so the pictures return to frame 1 to match.
    if (chesld) chesld->gotoAndStop(1);
    for (int b = 1; b <= kButtons; ++b)
        if (rt::ClipPtr c = button(b)) c->gotoAndStop(1);
}

// The button stays armed and nothing locks input, so a second press inside the 200 ms must not
// start the opening again: the solved flag, set at the first, turns it away.
void ColourSequenceClip::fmain6_color1_lock1_fun() {
    if (!sequence_.complete() || host_.flag(order_clikd1)) return;
    for (int k = 1; k <= kButtons; ++k) disarm(button(k), "ccfun");
    host_.visiblefalse(kClue);
    host_.setFlag(order_clikd1);
    // The delayed step keeps its own weak copy: clip_ may point to another clip by then, and a
    // clip that is gone is neither kept alive nor played.
    rt::WeakClip weak = clip_;
    host_.later(kOpeningDelayMs, [this, weak] {
        rt::ClipPtr clip = weak.lock();
        if (!clip) return;
        host_.playsound(kSlide);
        // Starting at frame 2 avoids the start step bound to frame 1, which would now see the
        // solved flag and jump to the end.
        clip->gotoAndPlay(2);
    });
}

void ColourSequenceClip::fmain6_color1_stopfun() {
    // Input is given back before the clip is checked, so a vanished clip cannot leave it locked.
    host_.enabletrue();
    rt::ClipPtr clip = clip_.lock();
    if (!clip) return;
    clip->stop();
    host_.offerReward(clip, kBox, puzbox_taken1);
}

}  // namespace wm::levels::level01
