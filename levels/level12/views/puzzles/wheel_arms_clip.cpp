// "zoom22": places i1 to i20, wheel buttons S1 to S5, arms a1 to a5 with their carried picture mc,
// and the skip button once the dust's clue is seen. A turn is instant; an arm swings under the
// input lock from its press to its rest at "s2" or back at "s1", and its piece lands at "c1" or
// "c2". The goal is tested after every turn, press and landing.
#include "kit/puzzles/puzzle_host.h"
#include "kit/scene/clip_steps.h"
#include "levels/level12/views/puzzles/puzzle_clips.h"
#include "levels/level12/tables/puzzle_tables.h"

namespace wm::levels::level12 {

namespace {
constexpr const char* kTurnKey = "rotateFun";
constexpr const char* kArmKey = "swapclickFun";
const kit::OwnPuzzle& kWheels = wheelArmsFrame();
constexpr int kArmButtons = 5;  // a5 is there, and joins nothing
}  // namespace

void WheelArmsClip::bind(const rt::ClipPtr& clip) {
    kit::bindOwnPuzzle(host_, clip, kWheels, clip_, [this](const rt::ClipPtr& c) { start(c); });
}

void WheelArmsClip::start(const rt::ClipPtr& clip) {
    if (!kit::startOwnPuzzle(host_, clip, kWheels, [this] { solve(); })) return;
    puzzle_ = WheelArms();
    for (int k = 1; k <= kArmButtons; ++k) {
        if (rt::ClipPtr s = kit::numbered(clip, "S", k)) kit::armClick(s, kTurnKey, [this, k] {
                puzzle_.turn(k);
                showPictures();
                check();
            });
        rt::ClipPtr arm = kit::numbered(clip, "a", k);
        if (!arm) {
            host_.warn("fzoom22_swap lacks its arm a" + std::to_string(k));
            continue;
        }
        kit::armClick(arm, kArmKey, [this, k] { press(k); });
        if (arm->hasLabel("s1")) arm->gotoAndStop("s1");
        if (rt::ClipPtr mc = arm->child("mc")) mc->gotoAndStop(WheelArms::kEmpty);
        rt::WeakClip weak = arm;
        kit::bindAtLabel(arm, "c1", [this](const rt::ClipPtr&) { landed(); });
        kit::bindAtLabel(arm, "c2", [this](const rt::ClipPtr&) { landed(); });
        kit::bindAtLabel(arm, "s2", [this](const rt::ClipPtr& a) {
            host_.enabletrue();
            a->stop();
        });
        kit::bindAtLabel(arm, "s3", [this](const rt::ClipPtr& a) {
            host_.enabletrue();
            a->gotoAndStop(1);
        });
    }
    showPictures();
}

void WheelArmsClip::showPictures() {
    rt::ClipPtr clip = clip_.lock();
    if (!clip) return;
    for (int p = 1; p <= WheelArms::kPlaces; ++p)
        if (rt::ClipPtr place = kit::numbered(clip, "i", p)) place->gotoAndStop(puzzle_.picture(p));
}

void WheelArmsClip::press(int k) {
    rt::ClipPtr clip = clip_.lock();
    rt::ClipPtr arm = kit::numbered(clip, "a", k);
    const WheelArms::ArmEnds* ends = WheelArms::armEnds(k);
    if (!arm || !ends) return check();
    const int outer = puzzle_.picture(ends->outer), hub = puzzle_.picture(ends->hub);
    using S = WheelArms::Swing;
    const S swing = puzzle_.press(k);
    if (swing != S::None) {
        if (rt::ClipPtr mc = arm->child("mc")) {
            if (swing == S::CarryOut) mc->gotoAndStop(hub);
            if (swing == S::CarryBack) mc->gotoAndStop(outer);
        }
        showPictures();
        host_.enablefalse();
        const bool fromHub = swing == S::CarryOut || swing == S::SwingOut;
        arm->gotoAndPlay(fromHub ? "s1" : "s2");
    }
    check();
}

void WheelArmsClip::landed() {
    puzzle_.land();
    showPictures();
    check();
}

void WheelArmsClip::check() {
    if (!host_.flag(kWheels.solvedFlag) && puzzle_.solved(host_.flag(kWheels.skip.clueFlag))) solve();
}

void WheelArmsClip::solve() {
    if (host_.flag(kWheels.solvedFlag)) return;
    rt::ClipPtr clip = clip_.lock();
    for (int k = 1; k <= kArmButtons; ++k) {
        kit::disarmClick(kit::numbered(clip, "S", k), kTurnKey);
        kit::disarmClick(kit::numbered(clip, "a", k), kArmKey);
    }
    kit::openOwnPuzzle(host_, clip_, kWheels);
}

}  // namespace wm::levels::level12
