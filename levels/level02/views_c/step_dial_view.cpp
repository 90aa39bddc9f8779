// zoom45: the step-dial panel. A press on a button steps its dials; once all twelve show the
// answer (or the skip is taken) the panel opens 300 ms later under the input lock, and its last
// frame offers the ATM card.
#include "levels/level02/game_mc2.h"
#include "levels/level02/views_c/handlers.h"
#include "levels/level02/views_c/step_dial_panel.h"
#include "levels/level02/views_c/view_steps.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level02 {

namespace {

using views_c::armPress;
using views_c::disarm;

constexpr int kAtmCard = 31;
constexpr int kOpenDelayMs = 300;

rt::ClipPtr dial(const rt::ClipPtr& panel, int k) { return panel->child("n" + std::to_string(k)); }

}  // namespace

void startpuzz45(GameMc2& g, const rt::ClipPtr& clip) {
    clip->stop();
    if (g.flag(kPanelSkipKey)) return showLastFrame(clip);
    rt::WeakClip weak = clip;
    for (const PanelButton& b : puzz45Buttons()) {
        const std::string name = b.name;
        armPress(clip->child(name), "puzlFunc", [&g, weak, name] {
            if (rt::ClipPtr c = weak.lock()) puzlFunc(g, c, name);
        });
    }
    for (int k = 1; k <= kPanelDials; ++k)
        if (rt::ClipPtr d = dial(clip, k)) d->stop();
    if (rt::ClipPtr skip = clip->child("skip_btn")) {
        skip->setVisible(true);
        armClick(skip, "skipclkfun2", [&g, weak] {
            if (rt::ClipPtr c = weak.lock()) skipclkfun2(g, c);
        });
    }
}

void puzlFunc(GameMc2& g, const rt::ClipPtr& clip, const std::string& button) {
    const PanelButton* b = panelButton(button);
    if (!b) return;
    for (int k : b->dials) {
        if (k == 0) break;
        if (rt::ClipPtr d = dial(clip, k)) d->gotoAndStop(nextDialFrame(d->currentFrame(), d->totalFrames()));
    }
    if (puzz45checkFunc(clip)) skipfinishfun2(g, clip);
}

bool puzz45checkFunc(const rt::ClipPtr& clip) {
    const std::span<const int> answer = puzz45Answer();
    for (int k = 1; k <= kPanelDials; ++k) {
        rt::ClipPtr d = dial(clip, k);
        if (!d || d->currentFrame() != answer[k]) return false;
    }
    return true;
}

void skipclkfun2(GameMc2& g, const rt::ClipPtr& clip) {
    rt::WeakClip weak = clip;
    g.shell().skipcallfunction(
        [&g, weak] {
            if (rt::ClipPtr c = weak.lock()) skipfinishfun2(g, c);
        },
        kPanelSkipKey);
}

// The solve, pressed or skipped. The skip goes too: a second solve would open the panel twice.
void skipfinishfun2(GameMc2& g, const rt::ClipPtr& clip) {
    for (const PanelButton& b : puzz45Buttons()) disarm(clip->child(b.name), "puzlFunc");
    disarm(clip->child("skip_btn"), "skipclkfun2");
    g.setFlag(kPanelSkipKey);
    g.enablefalse();
    rt::WeakClip weak = clip;
    laterUnderLock(g, kOpenDelayMs, [&g, weak] {
        if (rt::ClipPtr c = weak.lock())
            c->gotoAndPlay(2);
        else
            g.enabletrue();
    });
}

void stoppuzz45(GameMc2& g, const rt::ClipPtr& clip) {
    clip->stop();
    g.enabletrue();
    g.offerReward(clip->child("mc"), kAtmCard, "atmcard2", 2);
}

void zoom45Handler(GameMc2& g) {
    g.backFrame = "main4";
    bindEnds(
        g.child("puzz45"), [&g](const rt::ClipPtr& c) { startpuzz45(g, c); },
        [&g](const rt::ClipPtr& c) { stoppuzz45(g, c); });
}

}  // namespace wm::levels::level02
