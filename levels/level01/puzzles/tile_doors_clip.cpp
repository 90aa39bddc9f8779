/*
 * Drives the four stages of fmain9_puz1 with the board left to tiles_, an engine built from the
 * kSlidingTiles row, while the doors, hint panel and back arrow are handled here. bind hooks the
 * stage labels; stage "a" starts the engine, "b" and "c" share doorStage and openDoor, and "d"
 * calls the engine's stop. Progress through the doors lives in the host's flags, so a new visit
 * can pick it up.
 */
#include "levels/level01/puzzles/tile_doors_clip.h"

#include "kit/scene/clip_steps.h"
#include "kit/puzzles/puzzle_host.h"
#include "levels/level01/puzzles/puzzle_names.h"
#include "levels/level01/puzzles/puzzle_rows.h"
#include "levels/level01/tables/sounds.h"

namespace wm::levels::level01 {

using namespace names;
using kit::armClick;
using kit::disarmClick;

namespace {
struct StageCallback {
    const char* label;
    void (TileDoorsClip::*run)();
};
constexpr StageCallback kStages[] = {
    {"a", &TileDoorsClip::startfmain9_puz1},
    {"b", &TileDoorsClip::middlefmain9_puz1},
    {"c", &TileDoorsClip::middlefmain9_puz2},
    {"d", &TileDoorsClip::lastfmain9_puz1},
};
}  // namespace

TileDoorsClip::TileDoorsClip(kit::PuzzleHost& host) : host_(host), tiles_(host, kSlidingTiles) {}

void TileDoorsClip::bind(const rt::ClipPtr& clip, bool closeView) {
    if (!clip) return;
    clip_ = clip;
    clip->stop();
    if (closeView) showHint(false);
    rt::WeakClip weak = clip;
    for (const StageCallback& s : kStages) {
        if (!clip->hasLabel(s.label)) continue;
        // clip_ follows whichever bound clip reached the stage, and the weak capture does not keep
        // that clip alive.
        clip->addFrameScript(s.label, [this, weak, run = s.run] {
            clip_ = weak;
            (this->*run)();
        });
    }
}

// Stage "a": the tiles, back to the start layout on every visit until solved.
void TileDoorsClip::startfmain9_puz1() {
    rt::ClipPtr c = clip();
    // The hint is set up only when start returns true; otherwise it is left as it was.
    if (c && tiles_.start(c)) showHint(host_.flag(i33_Hit));
}

// Returns the clip only while its door is still to be opened. Null tells the caller to arm
// nothing, because the clip is gone or has already moved on: with swap_door1 set, stage "b" jumps
// to "c" and mc1 stays unarmed.
rt::ClipPtr TileDoorsClip::doorStage(const char* doorFlag, const char* next) {
    host_.enabletrue();
    if (kit::inCloseView(host_, kTilesView)) backArrowResponds(true);
    rt::ClipPtr c = clip();
    if (!c) return nullptr;
    c->stop();
    if (!host_.flag(doorFlag)) return c;
    c->gotoAndStop(next);
    return nullptr;
}

void TileDoorsClip::middlefmain9_puz1() {
    if (rt::ClipPtr c = doorStage(swap_door1, "c"))
        armClick(c->child("mc1"), "fmain9_puz1_mc1fun1", [this] { fmain9_puz1_mc1fun1(); });
}

void TileDoorsClip::middlefmain9_puz2() {
    if (rt::ClipPtr c = doorStage(swap_door2, "d"))
        armClick(c->child("mc2"), "fmain9_puz1_mc2fun1", [this] { fmain9_puz1_mc2fun1(); });
}

void TileDoorsClip::fmain9_puz1_mc1fun1() { openDoor("mc1", "fmain9_puz1_mc1fun1", swap_door1, "b1"); }
void TileDoorsClip::fmain9_puz1_mc2fun1() { openDoor("mc2", "fmain9_puz1_mc2fun1", swap_door2, "c1"); }

void TileDoorsClip::openDoor(const char* button, const char* handler, const char* doorFlag, const char* transition) {
    rt::ClipPtr c = clip();
    if (!c) return;
    host_.setFlag(doorFlag);
    host_.enablefalse();
    // Disarmed before the transition, so a second click on the button cannot restart it.
    disarmClick(c->child(button), handler);
    host_.playsound(kSlide);
    c->gotoAndPlay(transition);
}

// Stage "d": the key.
void TileDoorsClip::lastfmain9_puz1() {
    if (kit::inCloseView(host_, kTilesView)) backArrowResponds(true);
    if (rt::ClipPtr c = clip()) tiles_.stop(c);
}

// The close views' back arrow "downbtn" takes the pointer, or ignores it.
void TileDoorsClip::backArrowResponds(bool responds) {
    const rt::ClipPtr level = host_.levelClip();
    if (rt::ClipPtr arrow = level ? level->child("downbtn") : nullptr) arrow->setMouseEnabled(responds);
}

// Hidden and stopped; shown, with its frame callbacks, only when asked.
void TileDoorsClip::showHint(bool withCallbacks) {
    rt::ClipPtr c = clip();
    rt::ClipPtr hint = c ? c->child("hint_btn") : nullptr;
    if (!hint) return;
    hint->stop();
    hint->setVisible(withCallbacks);
    if (!withCallbacks) return;
    hint->addFrameScript(1, [this] { fmain9_puz1_hint_btn_startfun1(); });
    // Frame 1 is the closed state and the last frame the open one; a one-frame hint gets just the
    // closed callback.
    if (hint->totalFrames() > 1)
        hint->addFrameScript(hint->totalFrames(), [this] { fmain9_puz1_hint_btn_stopfun1(); });
}

void TileDoorsClip::fmain9_puz1_hint_btn_startfun1() {
    if (kit::inCloseView(host_, kTilesView)) backArrowResponds(true);
    rt::ClipPtr c = clip();
    if (!c) return;
    if (rt::ClipPtr hint = c->child("hint_btn")) hint->stop();
    armClick(c->child("m"), "hint_fun", [this] { hint_fun(); });
}

// The back arrow ignores the pointer while the hint is open.
void TileDoorsClip::fmain9_puz1_hint_btn_stopfun1() {
    backArrowResponds(false);
    rt::ClipPtr c = clip();
    rt::ClipPtr hint = c ? c->child("hint_btn") : nullptr;
    if (!hint) return;
    hint->stop();
    armClick(hint->child("clsbn"), "hint_fun2", [this] { hint_fun2(); });
}

// The jump itself changes nothing else: the last frame's callback disables the arrow and arms
// clsbn.
void TileDoorsClip::hint_fun() {
    rt::ClipPtr c = clip();
    if (rt::ClipPtr hint = c ? c->child("hint_btn") : nullptr) hint->gotoAndStop(hint->totalFrames());
}

// Back on frame 1, the first-frame callback enables the arrow again in the close view.
void TileDoorsClip::hint_fun2() {
    rt::ClipPtr c = clip();
    if (rt::ClipPtr hint = c ? c->child("hint_btn") : nullptr) hint->gotoAndStop(1);
}

}  // namespace wm::levels::level01
