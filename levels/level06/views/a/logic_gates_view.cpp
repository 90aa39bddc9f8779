// zoom16 (and main2's copy): a socket of six balls (drop rules), then the logic-gate puzzle
// (puzzles/logic_gates), then the two balls it hands out. Each entry to the puzzle stage starts
// the pieces afresh; the clips show the model after every click.
#include <string>

#include "levels/level06/common/steps.h"
#include "levels/level06/game_mc6.h"
#include "levels/level06/views/a/views_a.h"

namespace wm::levels::level06 {

namespace {

// Runs a three-frame puzzle clip from saved flags and the shared model in g.scenes.puzz16.
// bindLogicGates installs the frame callbacks: the first frame shows the holes or skips ahead,
// frame 2 resets the model and arms the pieces, and the last frame offers the rewards. Each click
// changes the model first, then redraws the pieces from it, then lets check test for the solution.
// Click and timer callbacks hold the clip weakly and lock it before touching it.
constexpr const char* kKey = "puzz16";
constexpr int kSolvedDelayMs = 300;

std::string named(const char* stem, int k) { return stem + std::to_string(k); }

void showPieces(GameMc6& g, const rt::ClipPtr& clip) {
    const LogicGates& p = g.scenes.puzz16;
    for (int k = 1; k <= LogicGates::kPlaces; ++k) toFrame(clip->child(named("p", k)), p.place(k));
    for (int k = 1; k <= LogicGates::kInputs; ++k) toFrame(clip->child(named("i", k)), p.input(k));
    for (int k = 1; k <= 2; ++k) {
        toFrame(clip->child(named("o", k)), p.output(k));
        // The counter runs opposite to the uses left: with all of them left it shows frame 1, and
        // each use spent moves it one frame on.
        toFrame(clip->child(named("num", k)), 1 + LogicGates::kUses - p.usesLeft(k));
    }
}

void disarmPieces(const rt::ClipPtr& clip) {
    // These names and kKey have to match what infun arms, or a piece would still take clicks after
    // the solve.
    for (const char* stem : {"a", "o"})
        for (int k = 1; k <= 2; ++k) disarm(clip->child(named(stem, k)), kKey);
    for (int k = 1; k <= LogicGates::kInputs; ++k) disarm(clip->child(named("i", k)), kKey);
    for (int k = 1; k <= LogicGates::kPlaces; ++k) disarm(clip->child(named("p", k)), kKey);
    disarm(clip->child("r_btn"), kKey);
}

// puzzcheky
void check(GameMc6& g, const rt::WeakClip& weak) {
    rt::ClipPtr clip = weak.lock();
    if (!clip || !g.scenes.puzz16.solved()) return;
    // Disarming comes before the delay, so no click can change the solved layout or start a second
    // timer while it runs.
    disarmPieces(clip);
    // Set at once, not in the timer: if the view is left during the delay, midpuzz16 still finds
    // the puzzle solved on the next entry.
    g.setFlag("puzzlesolved58");
    g.later(kSolvedDelayMs, [weak] {
        if (rt::ClipPtr c = weak.lock()) c->gotoAndStop(3);
    });
}

// infun: every piece armed, shown from the model
void infun(GameMc6& g, const rt::ClipPtr& clip) {
    rt::WeakClip weak = clip;
    auto arm = [&g, weak](const rt::ClipPtr& c, std::function<void(LogicGates&)> step) {
        // The step is copied into the handler because the click comes after infun has returned.
        armClick(c, kKey, [&g, weak, step] {
            step(g.scenes.puzz16);
            if (rt::ClipPtr p = weak.lock()) showPieces(g, p);
            check(g, weak);
        });
    };
    for (int k = 1; k <= 2; ++k) {
        arm(clip->child(named("a", k)), [k](LogicGates& p) { p.clickGate(k); });     // output_clkfun
        arm(clip->child(named("o", k)), [k](LogicGates& p) { p.clickOutput(k); });   // outtaken_clkfun
    }
    for (int k = 1; k <= LogicGates::kInputs; ++k)
        arm(clip->child(named("i", k)), [k](LogicGates& p) { p.clickInput(k); });    // input_clkfun1
    for (int k = 1; k <= LogicGates::kPlaces; ++k)
        arm(clip->child(named("p", k)), [k](LogicGates& p) { p.selectPlace(k); });   // input_clkfun
    arm(clip->child("r_btn"), [](LogicGates& p) { p.reset(); });                     // puzz16reset
    showPieces(g, clip);
}

void startpuzz16(GameMc6& g, const rt::ClipPtr& clip) {
    clip->stop();
    if (g.flag("puzzlesolved52")) return clip->gotoAndStop(2);
    showHoles(g, clip, 6, "pbtn_hit");
}

void midpuzz16(GameMc6& g, const rt::ClipPtr& clip) {
    stopAndUnlock(g, clip);
    if (g.flag("puzzlesolved58")) return showLastFrame(clip);
    // The reset must come before infun, which paints the pieces from the model as it stands.
    g.scenes.puzz16.reset();
    infun(g, clip);
}

}  // namespace

void bindLogicGates(GameMc6& g) {
    rt::ClipPtr clip = g.child("puzz16");
    if (!clip) return;
    bindEnds(
        clip, [&g](const rt::ClipPtr& c) { startpuzz16(g, c); },
        [&g](const rt::ClipPtr& c) {  // stoppuzz16
            stopAndUnlock(g, c);
            g.offerReward(c->child("mc"), 42, "redbtn", 1);
            g.offerReward(c->child("mc1"), 43, "bluebtn", 2);
        });
    bindFrame(clip, 2, [&g](const rt::ClipPtr& c) { midpuzz16(g, c); });
}

}  // namespace wm::levels::level06
