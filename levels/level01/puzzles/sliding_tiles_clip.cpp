/*
 * Runs the sliding-tile clip from binding to the moment it starts to open. bind attaches a
 * callback to each stage label the clip has; the one for "a" lays out the board and arms the
 * tiles. A click goes to fun2, which animates two clips, and then to FrtweenEndFun, which updates
 * the board. FcheckFun or a finished skip ends in open, which records the solve and plays the clip
 * after a delay. clip1 keeps moves from overlapping, and moveSerial_ shuts out stale completions.
 */
#include "levels/level01/puzzles/sliding_tiles_clip.h"

#include "levels/level01/puzzles/puzzle_controls.h"
#include "levels/level01/puzzles/puzzle_host.h"
#include "levels/level01/puzzles/puzzle_names.h"
#include "levels/level01/tables/puzzle_tables.h"
#include "levels/level01/tables/sounds.h"
#include "runtime/tween/tween.h"

namespace wm::levels::level01 {

using namespace names;

namespace {
struct StageCallback {
    const char* label;
    void (SlidingTilesClip::*run)();
};
constexpr StageCallback kStages[] = {
    {"a", &SlidingTilesClip::startfmain9_puz1},
    {"b", &SlidingTilesClip::middlefmain9_puz1},
    {"c", &SlidingTilesClip::middlefmain9_puz2},
    {"d", &SlidingTilesClip::lastfmain9_puz1},
};
}  // namespace

void SlidingTilesClip::bind(const rt::ClipPtr& clip, bool closeView) {
    if (!clip) return;
    clip_ = clip;
    clip->stop();
    if (closeView) {
        armSkipButton(clip, host_.flag(dust_clean), "skipclkfun2", [this] { skipclkfun2(); });
        showHint(false);
    }
    rt::WeakClip weak = clip;
    for (const StageCallback& s : kStages) {
        if (!clip->hasLabel(s.label)) continue;
        // One object serves the clip of either view, so the callback points clip_ at the clip
        // whose stage was reached before running the handler. The weak capture keeps the callback
        // from owning its clip.
        clip->addFrameScript(s.label, [this, weak, run = s.run] {
            clip_ = weak;
            (this->*run)();
        });
    }
}

rt::ClipPtr SlidingTilesClip::tile(int place) const { return numbered(clip(), "m", place); }

// Stage "a": back to the start layout on every visit until solved.
void SlidingTilesClip::startfmain9_puz1() {
    rt::ClipPtr c = clip();
    if (!c) return;
    c->stop();
    if (host_.flag(swape_done)) {
        c->gotoAndStop("b");
        return;
    }
    showHint(host_.flag(i33_Hit));
    ++moveSerial_;
    clip1 = temp = correctCount = 0;
    puzzle_.reset();
    for (int k = 1; k <= SlidingTiles::kPlaces; ++k) {
        tiles_[k] = Tile{};
        rt::ClipPtr t = tile(k);
        if (!t) continue;
        t->gotoAndStop(puzzle_.picture(k));
        tiles_[k].dx = t->x();
        tiles_[k].dy = t->y();
        armClick(t, "fun2", [this, k] { fun2(k); });
    }
    if (onLabel(host_, kTilesView)) armClick(c->child("lock1"), "FcheckFun", [this] { FcheckFun(); });
    // white, alpha 1, blur 6 by 6; the rest the runtime's defaults
    mglow = rt::GlowFilter{};
    // Qualified because the plain name would mean the member here, not the namespace's value.
    mglow.color = level01::mglow.color;
    mglow.alpha = level01::mglow.alpha;
    mglow.blurX = level01::mglow.blurX;
    mglow.blurY = level01::mglow.blurY;
}

// The tile and the empty place trade positions in 0.5 s, then jump home while their pictures
// trade instead.
void SlidingTilesClip::fun2(int place) {
    // A click is dropped while a move runs: clip1 stays non-zero until both tweens have finished.
    if (clip1 != 0 || puzzle_.isEmpty(place)) return;
    const int to = puzzle_.target(place);
    if (to == 0) return;
    const rt::ClipPtr moving = tile(place);
    const rt::ClipPtr empty = tile(to);
    clip1 = place;
    temp = to;
    addFilter(moving);
    tiles_[place].frm1 = puzzle_.picture(place);
    tiles_[place].frm2 = puzzle_.picture(to);
    host_.enablefalse();
    correctCount = 0;
    const int serial = ++moveSerial_;
    const auto done = host_.inThisScene(
        [this, serial] {
            if (serial == moveSerial_) FrtweenEndFun();
        },
        [this, serial] {
            if (serial == moveSerial_) host_.enabletrue();
        });
    rt::Tweens& tweens = host_.tweens();
    const Tile& a = tiles_[place];
    const Tile& b = tiles_[to];
    tweens.tween(moving, {{rt::TweenProp::X, b.dx}, {rt::TweenProp::Y, b.dy}}, kTileSeconds, rt::Ease::QuadOut, done);
    tweens.tween(empty, {{rt::TweenProp::X, a.dx}, {rt::TweenProp::Y, a.dy}}, kTileSeconds, rt::Ease::QuadOut, done);
}

void SlidingTilesClip::FrtweenEndFun() {
    // Both tweens share one callback, so the first completion only counts and the second finishes
    // the move.
    if (++correctCount < 2) return;
    correctCount = 0;
    const int from = clip1, to = temp;
    clip1 = temp = 0;
    goHome(from);
    goHome(to);
    // The board changes only now, and the frames below come from the pictures fun2 saved. A tile
    // showing 8 left frm1 = 8 and frm2 = 1, so the place it moved into goes to frame 8 and the
    // place it left to frame 1.
    puzzle_.move(from);
    if (rt::ClipPtr t = tile(to)) t->gotoAndStop(tiles_[from].frm1);
    if (rt::ClipPtr t = tile(from)) t->gotoAndStop(tiles_[from].frm2);
    removeFilter(tile(from));
    removeFilter(tile(to));
    host_.enabletrue();
}

void SlidingTilesClip::goHome(int place) {
    if (rt::ClipPtr t = tile(place)) {
        t->setX(tiles_[place].dx);
        t->setY(tiles_[place].dy);
    }
}

void SlidingTilesClip::addFilter(const rt::ClipPtr& t) {
    if (t) t->filters() = {mglow};
}

void SlidingTilesClip::removeFilter(const rt::ClipPtr& t) {
    if (t) t->filters().clear();
}

// A solved layout is not accepted until dust_clean is set; a refused check returns without any
// response.
void SlidingTilesClip::FcheckFun() {
    if (host_.flag(swape_done) || !puzzle_.solved() || !host_.flag(dust_clean)) return;
    open();
}

void SlidingTilesClip::skipclkfun2() {
    host_.skipcallfunction([this] { skipfinishfun2(); }, swape_done);
}

// A skip once solved would send the clip back from its doors to the opening.
void SlidingTilesClip::skipfinishfun2() {
    if (host_.flag(swape_done)) return;
    open();
}

void SlidingTilesClip::open() {
    if (rt::ClipPtr c = clip()) {
        disarm(c->child("lock1"), "FcheckFun");
        for (int k = 1; k <= SlidingTiles::kPlaces; ++k) disarm(tile(k), "fun2");
    }
    host_.enablefalse();
    // Set before the delay, so a second check or skip within those 200 ms returns early, and a
    // later visit goes to stage "b" even if this clip is gone before it plays.
    host_.setFlag(swape_done);
    rt::WeakClip weak = clip_;
    host_.later(kOpeningDelayMs, [this, weak] {
        rt::ClipPtr c = weak.lock();
        if (!c) return;
        host_.playsound(kSlide);
        c->gotoAndPlay(2);
    });
}

}  // namespace wm::levels::level01
