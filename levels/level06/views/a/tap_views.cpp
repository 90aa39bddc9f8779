// zoom15, four colour pairs counted; zoom20, two buttons that swing a lever in the order c1 c1 c2
// c1 (the kit's sequence clip, armed at frame 11); zoom32, a keypad of 26 letters. The room "main2"
// binds zoom15's and zoom20's callbacks to its own clips too. The counts and letters live in the
// level's scene state for one visit.
#include <string>

#include "levels/level06/common/steps.h"
#include "levels/level06/game_mc6.h"
#include "levels/level06/tables/dial_locks.h"
#include "levels/level06/views/a/views_a.h"

namespace wm::levels::level06 {

namespace {

// Links three tap puzzles to their frame callbacks, with saved flags deciding at which stage each
// clip opens. A start callback either waits on the first frame or jumps on, and the colour counter
// and keypad reset their scene state before arming buttons. Their solves follow one order: disarm
// the inputs, set the flag, lock input, then play on to the last frame, whose callback unlocks it.
// The lever instead leaves its taps and its ending to g.puzzles.lever20.
constexpr const char* kColourKey = "rfun";
constexpr const char* kKeyKey = "clickFun";
constexpr const char* kColourButtons[] = {"r1", "r2", "g1", "g2", "y1", "y2", "b1", "b2"};

// --- zoom15

void disarmColours(const rt::ClipPtr& clip) {
    for (const char* b : kColourButtons) disarm(clip->child(b), kColourKey);
}

// The two buttons of a colour take turns: frame 1 is ready, frame 2 is spent. Eight red presses
// are therefore r1, r2, r1, r2 and so on, four on each button.
void rfun(GameMc6& g, const rt::WeakClip& weak, const std::string& name) {
    rt::ClipPtr clip = weak.lock();
    rt::ClipPtr button = clip ? clip->child(name) : nullptr;
    // A spent button ignores the click, so tapping the same one twice counts once.
    if (!button || button->currentFrame() != 1) return;
    button->gotoAndStop(2);
    // Only the letter is passed on, so r1 and r2 add to the same count.
    g.scenes.puzz15.press(name[0]);
    // puzz15check
    if (g.scenes.puzz15.right() && g.flag("circuitsymbol_hit")) {
        // With the buttons disarmed, no further press can disturb the count during the 300 ms
        // wait.
        disarmColours(clip);
        g.setFlag("puzzlesolved44");
        g.later(300, [&g, weak] {
            rt::ClipPtr c = weak.lock();
            if (!c) return;
            // Input is locked just before the clip plays, and stoppuzz15 unlocks it on the last
            // frame.
            g.enablefalse();
            c->gotoAndPlay(2);
        });
    }
    // Readies the partner by swapping the digit: "r1" gives "r2", "b2" gives "b1".
    const std::string other = std::string(1, name[0]) + (name[1] == '1' ? "2" : "1");
    if (rt::ClipPtr o = clip->child(other)) o->gotoAndStop(1);
}

void startpuzz15(GameMc6& g, const rt::ClipPtr& clip) {
    clip->stop();
    if (g.flag("puzzlesolved44")) return showLastFrame(clip);
    // Counts restart on each unsolved entry, together with the button frames set below.
    g.scenes.puzz15.reset();
    rt::WeakClip weak = clip;
    for (const char* b : kColourButtons) {
        rt::ClipPtr button = clip->child(b);
        if (!button) continue;
        const std::string name = b;
        armClick(button, kColourKey, [&g, weak, name] { rfun(g, weak, name); });
        // Buttons numbered 1 start ready and those numbered 2 start spent, so one of each pair can
        // be pressed.
        button->gotoAndStop(name[1] == '2' ? 2 : 1);
    }
}

// --- zoom20

void midpuzz20(GameMc6& g, const rt::ClipPtr& clip) {
    clip->stop();
    // The lever is a clip with frames of its own, so it is stopped separately from its parent.
    if (rt::ClipPtr lever = clip->child("lever")) lever->stop();
    g.enabletrue();
    if (g.flag("puzzlesolved61")) return showLastFrame(clip);
    g.puzzles.lever20.arm(clip);
}

// --- zoom32

void checkfun(GameMc6& g, const rt::WeakClip& weak) {
    rt::ClipPtr clip = weak.lock();
    // A wrong word changes nothing: the letters stay until more are typed or reset is pressed.
    if (!clip || !g.scenes.puzz32.right()) return;
    for (int k = 1; k <= 26; ++k) disarm(clip->child("n" + std::to_string(k)), kKeyKey);
    // Set before the jump to "a2", the frame midpuzz32 is bound to: should that callback run
    // again, it shows the last frame instead of clearing the letters and rearming the keys.
    g.setFlag("puzzlesolved46");
    disarm(clip->child("reset"), "resetfun");
    disarm(clip->child("ok"), "checkfun");
    g.enablefalse();
    laterUnderLock(g, 200, [weak] {
        if (rt::ClipPtr c = weak.lock()) c->gotoAndPlay("a2");
    });
}

void showTyped(GameMc6& g, const rt::ClipPtr& clip) {
    if (rt::ClipPtr txt = clip->child("txt1")) txt->setText(g.scenes.puzz32.typed());
}

void midpuzz32(GameMc6& g, const rt::ClipPtr& clip) {
    stopAndUnlock(g, clip);
    if (g.flag("puzzlesolved46")) return showLastFrame(clip);
    g.scenes.puzz32.reset();
    rt::WeakClip weak = clip;
    for (int k = 1; k <= 26; ++k)
        armClick(clip->child("n" + std::to_string(k)), kKeyKey, [&g, weak, k] {
            // Key numbers follow the alphabet, so Z, D, R, H, M are keys 26, 4, 18, 8, 13.
            g.scenes.puzz32.press(k);
            if (rt::ClipPtr c = weak.lock()) showTyped(g, c);
        });
    armClick(clip->child("reset"), "resetfun", [&g, weak] {
        g.scenes.puzz32.reset();
        if (rt::ClipPtr c = weak.lock()) showTyped(g, c);
    });
    armClick(clip->child("ok"), "checkfun", [&g, weak] { checkfun(g, weak); });
}

}  // namespace

void bindColourCounter(GameMc6& g) {
    bindEnds(
        g.child("puzz15"), [&g](const rt::ClipPtr& c) { startpuzz15(g, c); },
        [&g](const rt::ClipPtr& c) {  // stoppuzz15
            stopAndUnlock(g, c);
            g.offerReward(c->child("mc"), 13, "plusball2", 2);
        });
}

void bindLeverTaps(GameMc6& g) {
    rt::ClipPtr clip = g.child("puzz20");
    if (!clip) return;
    bindEnds(
        clip,
        [&g](const rt::ClipPtr& c) {  // startpuzz20
            c->stop();
            if (g.flag("doorlever_hit")) toLabel(c, "a2");
        },
        [&g](const rt::ClipPtr& c) { g.puzzles.lever20.stop(c); });  // stoppuzz20
    // Frame 11 is where "a2" lies, so the jump in startpuzz20 leads to the arming in midpuzz20.
    bindFrame(clip, 11, [&g](const rt::ClipPtr& c) { midpuzz20(g, c); });
}

void bindKeypad(GameMc6& g) {
    rt::ClipPtr clip = g.child("puzz32");
    // No early return here: the lock clip further down is set up even when the keypad clip is
    // absent.
    if (clip) {
        bindEnds(
            clip,
            [&g](const rt::ClipPtr& c) {  // startpuzz32
                c->stop();
                if (g.flag("accesscard_hit")) toLabel(c, "a2");
            },
            [&g](const rt::ClipPtr& c) { stopAndUnlock(g, c); });  // stoppuzz32: the open keypad is the result
        bindFrame(clip, 22, [&g](const rt::ClipPtr& c) { midpuzz32(g, c); });
    }
    // this view shows zoom28's lock clip too, as it stands
    if (rt::ClipPtr lock = g.child("puzz28")) {
        lock->stop();
        if (g.flag("puzzlesolved16")) {
            // The last frame is shown first because "mc" is a child of that frame.
            showLastFrame(lock);
            hideOnce(g, lock->child("mc"), "pendrive");
        }
    }
}

}  // namespace wm::levels::level06
