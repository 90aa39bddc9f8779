// The close views of rooms 4 and 5 with steps of their own. Every delayed step is a step of its
// view: left meanwhile, it neither moves the clips of the scene shown then nor leaves input locked.
#include <string>

#include "kit/puzzles/puzzle_steps.h"
#include "kit/scene/clip_steps.h"
#include "kit/scene/hint_button.h"
#include "kit/scene/stateful_views.h"
#include "levels/level10/common/lock_views.h"
#include "levels/level10/common/own_steps.h"
#include "levels/level10/game_mc10.h"
#include "levels/level10/tables/puzzle_rows.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level10 {

namespace {

constexpr const char* kPressKey = "sumFun";
constexpr const char* kClickKey = "clickfun";

// zoom37's hint, offered once iner5 was looked at
constexpr kit::HintButton kHint37 = {
    .clueFlag = "puzzlesolved57", .openKey = "hint_btnclk", .closeKey = "hint_btnclk1"};

// --- zoom34: five counters to counterGoal34(); then the two colour buttons, each pressed once

constexpr int kCounters = 5;
constexpr int kCounterTestMs = 300;
constexpr int kColourOpenMs = 1000;

void openPuzz34(GameMc10& g, const rt::ClipPtr& clip) {
    g.setFlag("puzzlesolved456");
    clip->gotoAndPlay(3);
}

// checkFunc: only while the counters are still showing
void checkFunc(GameMc10& g, const rt::ClipPtr& clip) {
    if (clip->currentFrame() != 1) return;
    for (int k = 1; k <= kCounters; ++k) {
        rt::ClipPtr n = kit::numbered(clip, "n", k);
        if (!n || n->currentFrame() != counterGoal34()[k]) return;
    }
    for (int k = 1; k <= kCounters; ++k) kit::disarm(kit::numbered(clip, "s", k), kPressKey);
    clip->gotoAndStop(2);
}

void startpuzz34(GameMc10& g, const rt::ClipPtr& clip) {
    clip->stop();
    if (g.flag("puzzlesolved456")) return kit::showLastFrame(clip);
    g.clearFlag("puzzlesolved44");
    g.clearFlag("puzzlesolved45");
    for (int k = 1; k <= kCounters; ++k) {
        rt::ClipPtr n = kit::numbered(clip, "n", k);
        rt::ClipPtr s = kit::numbered(clip, "s", k);
        if (!n || !s) {
            g.warn("puzz34 lacks counter n" + std::to_string(k) + " or its button");
            continue;
        }
        n->gotoAndStop(1);
        s->setButtonMode(true);
        s->removeEventListener(rt::EventType::MouseDown, kPressKey);
        s->addEventListener(rt::EventType::MouseDown, kPressKey,
                            [&g, wc = rt::WeakClip(clip), wn = rt::WeakClip(n)](rt::Event&) {
                                rt::ClipPtr counter = wn.lock();
                                if (!counter) return;
                                counter->gotoAndStop(counter->currentFrame() >= counter->totalFrames()
                                                         ? 1
                                                         : counter->currentFrame() + 1);
                                g.later(kCounterTestMs, [&g, wc] {
                                    if (rt::ClipPtr c = wc.lock()) checkFunc(g, c);
                                });
                            });
    }
    rt::ClipPtr skip = clip->child("skip_btn");
    if (!skip) return g.warn("no skip_btn in puzz34");
    skip->setVisible(true);
    // skipclkfun2 and its finishing routine skipfinishfun2
    kit::armClick(skip, "skipclkfun2", [&g, wc = rt::WeakClip(clip)] {
        g.shell().skipcallfunction(
            [&g, wc] {
                if (rt::ClipPtr c = wc.lock()) openPuzz34(g, c);
            },
            "puzzlesolved456");
    });
}

// checkycolor: the second colour button starts the opening a second later, under the lock
void checkycolor(GameMc10& g, const rt::ClipPtr& clip) {
    if (!g.flag("puzzlesolved44") || !g.flag("puzzlesolved45")) return;
    g.enablefalse();
    g.setFlag("puzzlesolved456");
    kit::laterUnderLock(g, kColourOpenMs, [wc = rt::WeakClip(clip)] {
        if (rt::ClipPtr c = wc.lock()) c->gotoAndPlay(3);
    });
}

void bindColourButton(GameMc10& g, const rt::ClipPtr& clip, const char* name, const char* flag) {
    rt::ClipPtr button = clip->child(name);
    if (!button) return g.warn(std::string("no ") + name + " in puzz34");
    kit::bindFirstAndLast(
        button,
        [&g, flag, wc = rt::WeakClip(clip)](const rt::ClipPtr& b) {
            b->stop();
            if (g.flag(flag)) return kit::showLastFrame(b);
            kit::armClick(b, kClickKey, [&g, flag, wc, wb = rt::WeakClip(b)] {
                rt::ClipPtr bb = wb.lock();
                rt::ClipPtr c = wc.lock();
                if (!bb || !c) return;
                g.setFlag(flag);
                kit::disarm(bb, kClickKey);
                g.enablefalse();
                bb->gotoAndPlay(2);
                checkycolor(g, c);
            });
        },
        [&g](const rt::ClipPtr& b) {
            b->stop();
            g.enabletrue();
        });
}

// --- zoom39: frame 15 leads out to the open door; the last frame does so once

constexpr int kKeyTurned = 15;

// --- zoom40: four levers, each pulled once

constexpr int kLevers = static_cast<int>(kLeverFlags.size());
constexpr int kLeverPullMs = 200;
constexpr int kLever1Pulled = 3;  // lever 1 shows itself pulled on frame 3, not its last

// --- zoom46: the glass confirmed at glassSteps46() in turn; position k lights lamp k

constexpr int kSteps = 6;
constexpr int kGlassOpenMs = 300;

struct Glass {
    int count = 1;  // puzz46count: the next step, 1 to 7
};

void darkenLamps(const rt::ClipPtr& clip) {
    for (int k = 1; k <= kSteps; ++k)
        if (rt::ClipPtr l = kit::numbered(clip, "l", k)) l->gotoAndStop(1);
}

// okcheckfun. After six counted steps there is no seventh to read: the next confirmation is
// wrong like any other and starts the sequence over.
void okcheckfun(GameMc10& g, const rt::ClipPtr& clip, Glass& state) {
    rt::ClipPtr glass = clip->child("glass");
    if (!glass || g.flag("puzzlesolved41")) return;
    const std::span<const int> puzz46arr = glassSteps46();
    const int step = state.count;
    if (step < 1 || step > kSteps || glass->currentFrame() != puzz46arr[step]) {
        darkenLamps(clip);
        state.count = 1;
        return;
    }
    // puzz46checkfun: the last step counts only once the rod plate was looked at
    if (step == kSteps && !g.flag("puzzlesolved60")) {
        state.count = kSteps + 1;
        return;
    }
    state.count = step + 1;
    if (rt::ClipPtr lamp = kit::numbered(clip, "l", puzz46arr[step])) lamp->gotoAndStop(2);
    if (step != kSteps) return;
    g.setFlag("puzzlesolved41");
    g.visiblefalse(26);
    g.later(kGlassOpenMs, [wc = rt::WeakClip(clip)] {
        if (rt::ClipPtr c = wc.lock()) c->gotoAndPlay(2);
    });
}

}  // namespace

void zoom34Handler(GameMc10& g) {
    rt::ClipPtr clip = g.child("puzz34");
    if (!clip) return g.warn("no puzz34 in zoom34");
    // midpuzz34: the colour buttons
    kit::bindFrame(clip, 2, [&g](const rt::ClipPtr& c) {
        c->stop();
        g.enabletrue();
        bindColourButton(g, c, "gbtn", "puzzlesolved44");
        bindColourButton(g, c, "rbtn", "puzzlesolved45");
    });
    // midpuzz344d
    kit::bindFrame(clip, 3, [&g](const rt::ClipPtr&) { g.setFlag("puzzlesolved456"); });
    kit::bindFirstAndLast(
        clip, [&g](const rt::ClipPtr& c) { startpuzz34(g, c); },
        [&g](const rt::ClipPtr& c) {
            c->stop();
            g.enabletrue();
            g.offerReward(c->child("mc"), 19, "pinkdiamond");
        });
}

void zoom37Handler(GameMc10& g) {
    enterStatefulViewC(g, "zoom37");
    // hint_btnfun1 to hint_btnfun3: offered once the clue paper was read, opened and closed at will
    kit::bindHintButton(g, g.child("hint_btn"), kHint37);
}

void zoom39Handler(GameMc10& g) {
    rt::ClipPtr clip = g.child("puzz39");
    if (!clip) return g.warn("no puzz39 in zoom39");
    // midpuzz39 on frame 15, stoppuzz39 on the last; a clip of fifteen frames keeps only the
    // last-frame step there, bound after the other
    auto midpuzz39 = [&g](const rt::ClipPtr& c) {
        c->stop();
        g.enabletrue();
        if (kit::levelShows(g, "zoom39")) kit::goToRoom(g, "main4");
    };
    auto stoppuzz39 = [&g](const rt::ClipPtr& c) {
        c->stop();
        g.enabletrue();
        if (g.flag("puzzlesolved66") || !kit::levelShows(g, "zoom39")) return;
        g.setFlag("puzzlesolved66");
        kit::goToRoom(g, "main4");
    };
    kit::bindFrame(clip, kKeyTurned, midpuzz39);
    kit::bindFrame(clip, 0, stoppuzz39);
    kit::bindFrame(clip, 1, [&g](const rt::ClipPtr& c) {
        c->stop();
        if (g.flag("claverkey_hit")) kit::showLastFrame(c);
    });
    clip->stop();
}

void zoom40Handler(GameMc10& g) {
    for (int k = 1; k <= kLevers; ++k) {
        rt::ClipPtr lever = g.child("l" + std::to_string(k));
        if (!lever) {
            g.warn("no lever l" + std::to_string(k) + " in zoom40");
            continue;
        }
        const char* flag = kLeverFlags[k - 1];
        kit::bindFirstAndLast(
            lever,
            [&g, flag, k](const rt::ClipPtr& l) {
                l->stop();
                if (g.flag(flag)) return k == 1 ? l->gotoAndStop(kLever1Pulled) : kit::showLastFrame(l);
                kit::armClick(l, kClickKey, [&g, flag, wl = rt::WeakClip(l)] {
                    rt::ClipPtr ll = wl.lock();
                    if (!ll) return;
                    g.playsound(kClickSound);
                    kit::disarm(ll, kClickKey);
                    g.setFlag(flag);
                    // the pull is a step of this view: left meanwhile, it shows pulled next time
                    g.later(kLeverPullMs, [&g, wl] {
                        rt::ClipPtr l2 = wl.lock();
                        if (!l2) return;
                        g.enablefalse();
                        l2->play();
                    });
                });
            },
            [&g](const rt::ClipPtr& l) {
                l->stop();
                g.enabletrue();
            });
    }
}

// startpuzz46
void armGlass46(kit::GameMc& game, const rt::ClipPtr& clip) {
    auto& g = static_cast<GameMc10&>(game);
    auto state = std::make_shared<Glass>();
    rt::ClipPtr glass = clip->child("glass");
    if (!glass) return g.warn("no glass in puzz46");
    glass->gotoAndStop(1);
    darkenLamps(clip);
    kit::armClick(clip->child("fwdbtn"), "fwdfun", [wg = rt::WeakClip(glass)] {
        if (rt::ClipPtr gl = wg.lock()) gl->gotoAndStop(std::min(gl->currentFrame() + 1, gl->totalFrames()));
    });
    kit::armClick(clip->child("bwdbtn"), "bwdfun", [wg = rt::WeakClip(glass)] {
        if (rt::ClipPtr gl = wg.lock()) gl->gotoAndStop(std::max(gl->currentFrame() - 1, 1));
    });
    kit::armClick(clip->child("okbtn"), "okcheckfun", [&g, state, wc = rt::WeakClip(clip)] {
        if (rt::ClipPtr c = wc.lock()) okcheckfun(g, c, *state);
    });
}

}  // namespace wm::levels::level10
