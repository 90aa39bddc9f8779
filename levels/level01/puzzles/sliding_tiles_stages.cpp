// The sliding-tile clip after the puzzle: its two doors and the key, and the hint panel.
#include "levels/level01/puzzles/puzzle_controls.h"
#include "levels/level01/puzzles/puzzle_host.h"
#include "levels/level01/puzzles/puzzle_names.h"
#include "levels/level01/puzzles/sliding_tiles_clip.h"
#include "levels/level01/tables/sounds.h"

namespace wm::levels::level01 {

using namespace names;

// Entering with the first door already open passes on to stage "c", which makes the same test for
// the second door, so with both flags set the clip ends at "d".
void SlidingTilesClip::middlefmain9_puz1() {
    host_.enabletrue();
    // An open hint turns the back arrow off, so the stage turns it on again in case the puzzle was
    // left with the hint still open.
    if (onLabel(host_, kTilesView)) backArrowResponds(host_, true);
    rt::ClipPtr c = clip();
    if (!c) return;
    c->stop();
    if (host_.flag(swap_door1)) {
        c->gotoAndStop("c");
        return;
    }
    armClick(c->child("mc1"), "fmain9_puz1_mc1fun1", [this] { fmain9_puz1_mc1fun1(); });
}

void SlidingTilesClip::middlefmain9_puz2() {
    host_.enabletrue();
    if (onLabel(host_, kTilesView)) backArrowResponds(host_, true);
    rt::ClipPtr c = clip();
    if (!c) return;
    c->stop();
    if (host_.flag(swap_door2)) {
        c->gotoAndStop("d");
        return;
    }
    armClick(c->child("mc2"), "fmain9_puz1_mc2fun1", [this] { fmain9_puz1_mc2fun1(); });
}

void SlidingTilesClip::fmain9_puz1_mc1fun1() { openDoor("mc1", "fmain9_puz1_mc1fun1", swap_door1, "b1"); }
void SlidingTilesClip::fmain9_puz1_mc2fun1() { openDoor("mc2", "fmain9_puz1_mc2fun1", swap_door2, "c1"); }

// Input goes off here and comes back when the clip reaches the next stage, whose callback calls
// enabletrue. The flag is set before the transition plays, so a visit cut short still finds the
// door open.
void SlidingTilesClip::openDoor(const char* button, const char* handler, const char* doorFlag,
                                const char* transition) {
    rt::ClipPtr c = clip();
    if (!c) return;
    host_.setFlag(doorFlag);
    host_.enablefalse();
    disarm(c->child(button), handler);
    host_.playsound(kSlide);
    c->gotoAndPlay(transition);
}

void SlidingTilesClip::lastfmain9_puz1() {
    host_.enabletrue();
    if (onLabel(host_, kTilesView)) backArrowResponds(host_, true);
    rt::ClipPtr c = clip();
    if (!c) return;
    c->stop();
    host_.offerReward(c, kKey, key_taken2);
}

// Hidden and stopped; shown, with its frame callbacks, only when asked.
void SlidingTilesClip::showHint(bool withCallbacks) {
    rt::ClipPtr c = clip();
    rt::ClipPtr hint = c ? c->child("hint_btn") : nullptr;
    if (!hint) return;
    hint->stop();
    hint->setVisible(withCallbacks);
    if (!withCallbacks) return;
    hint->addFrameScript(1, [this] { fmain9_puz1_hint_btn_startfun1(); });
    // With a single frame, first and last are the same, so the open-state callback is left out and
    // the hint counts as closed.
    if (hint->totalFrames() > 1)
        hint->addFrameScript(hint->totalFrames(), [this] { fmain9_puz1_hint_btn_stopfun1(); });
}

void SlidingTilesClip::fmain9_puz1_hint_btn_startfun1() {
    if (onLabel(host_, kTilesView)) backArrowResponds(host_, true);
    rt::ClipPtr c = clip();
    if (!c) return;
    if (rt::ClipPtr hint = c->child("hint_btn")) hint->stop();
    // The opener is a child of the puzzle clip, not of the hint, and is armed again when the hint
    // returns to its first frame.
    armClick(c->child("m"), "hint_fun", [this] { hint_fun(); });
}

// The back arrow ignores the pointer while the hint is open.
void SlidingTilesClip::fmain9_puz1_hint_btn_stopfun1() {
    backArrowResponds(host_, false);
    rt::ClipPtr c = clip();
    rt::ClipPtr hint = c ? c->child("hint_btn") : nullptr;
    if (!hint) return;
    hint->stop();
    armClick(hint->child("clsbn"), "hint_fun2", [this] { hint_fun2(); });
}

// Opening and closing are only frame jumps: the last frame's callback turns the arrow off and arms
// clsbn, the first frame's turns the arrow back on.
void SlidingTilesClip::hint_fun() {
    rt::ClipPtr c = clip();
    if (rt::ClipPtr hint = c ? c->child("hint_btn") : nullptr) hint->gotoAndStop(hint->totalFrames());
}

void SlidingTilesClip::hint_fun2() {
    rt::ClipPtr c = clip();
    if (rt::ClipPtr hint = c ? c->child("hint_btn") : nullptr) hint->gotoAndStop(1);
}

}  // namespace wm::levels::level01
