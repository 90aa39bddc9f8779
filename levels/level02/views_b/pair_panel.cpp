// zoom32: the pair-matching panel. Groups found light their lamps and their buttons go; the five
// lamps s1 to s5 lit open the panel, without an input lock, 200 ms later.
#include <string>

#include "levels/level02/game_mc2.h"
#include "levels/level02/views_b/handlers.h"
#include "levels/level02/views_b/pair_matching.h"
#include "levels/level02/common/clip_steps.h"

namespace wm::levels::level02 {

namespace {

using rt::EventType;

constexpr int kButtons = 11;
constexpr int kLamps = 5;
constexpr int kOpensAfterMs = 200;
constexpr const char* kPressKey = "ccfun";

std::string named(const char* stem, int k) { return stem + std::to_string(k); }

// A missing child is skipped, so a panel clip that lacks a button or lamp still runs.
void stopAt(const rt::ClipPtr& clip, int frame) {
    if (clip) clip->gotoAndStop(frame);
}

// The solved test: every lamp s1 to s5 lit.
void chk(GameMc2& g, const rt::ClipPtr& panel) {
    for (int k = 1; k <= kLamps; ++k) {
        // Frame 2 is lit and frame 1 is out. A lamp that is missing counts as not lit, so the
        // panel then stays shut.
        rt::ClipPtr lamp = panel->child(named("s", k));
        if (!lamp || lamp->currentFrame() != 2) return;
    }
    // Set before the delay, not after it: ccfun ignores presses from here on, and an entry during
    // the 200 ms already finds the panel solved.
    g.setFlag("puzzlesolved55");
    // The timer may fire after the panel is gone, so it holds the clip weakly and then does
    // nothing.
    rt::WeakClip weak = panel;
    g.later(kOpensAfterMs, [weak] {
        if (rt::ClipPtr p = weak.lock()) p->gotoAndPlay(2);
    });
}

void ccfun(GameMc2& g, const rt::ClipPtr& panel, const rt::ClipPtr& button) {
    if (g.flag("puzzlesolved55")) return;
    button->gotoAndStop(2);
    const PairPress r = pressPair(g.viewsB.puzz32count, g.viewsB.puzz32st, button->name());
    if (r.kind == PairPress::Missed) {
        // The button just pressed goes up again too, matching the count and text that pressPair
        // has started again.
        for (int k = 1; k <= kButtons; ++k) stopAt(panel->child(named("n", k)), 1);
        return;
    }
    if (r.kind != PairPress::Matched) return;
    // The index is -1 unless the press matched, so this lookup has to stay below the check above.
    const PairGroup& group = puzz32Groups()[r.group];
    for (const char* name : group.buttons)
        if (name)
            if (rt::ClipPtr b = panel->child(name)) b->setVisible(false);
    stopAt(panel->child(group.lampS), 2);
    stopAt(panel->child(group.lampK), 2);
    chk(g, panel);
}

void startpuzz32(GameMc2& g, const rt::ClipPtr& panel) {
    panel->stop();
    if (g.flag("puzzlesolved55")) return showLastFrame(panel);
    // These two live in g.viewsB and outlast the clip. Presses left from an earlier visit would
    // otherwise join the first new one while all buttons show up.
    g.viewsB.puzz32count = 0;
    g.viewsB.puzz32st.clear();
    rt::WeakClip weakPanel = panel;
    for (int k = 1; k <= kButtons; ++k) {
        rt::ClipPtr b = panel->child(named("n", k));
        if (!b) continue;
        b->gotoAndStop(1);
        b->setButtonMode(true);
        rt::WeakClip weakButton = b;
        // Removing under the same key first keeps one listener per button when the first frame
        // runs again; with two, one click would count as two presses.
        b->removeEventListener(EventType::Click, kPressKey);
        b->addEventListener(EventType::Click, kPressKey, [&g, weakPanel, weakButton](rt::Event&) {
            rt::ClipPtr p = weakPanel.lock();
            rt::ClipPtr button = weakButton.lock();
            if (p && button) ccfun(g, p, button);
        });
    }
    for (int k = 1; k <= kLamps; ++k) {
        stopAt(panel->child(named("s", k)), 1);
        stopAt(panel->child(named("k", k)), 1);
    }
}

void stoppuzz32(GameMc2& g, const rt::ClipPtr& panel) {
    panel->stop();
    g.enabletrue();
    g.offerReward(panel->child("mc"), 23, "file", 2);
}

}  // namespace

void zoom32Handler(GameMc2& g) {
    g.backFrame = "main3";
    bindFirstAndLast(g.child("puzz32"), [&g](const rt::ClipPtr& c) { startpuzz32(g, c); },
                     [&g](const rt::ClipPtr& c) { stoppuzz32(g, c); });
}

}  // namespace wm::levels::level02
