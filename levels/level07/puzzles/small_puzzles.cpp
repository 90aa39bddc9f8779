// The small puzzles of the fourth room and the dial with its lights: zoom28's dial lights one of
// four lights at its position once all four clues are seen; zoom34's knob counts four forward
// steps; zoom37's five switches each stay on; zoom44 counts four presses in one visit.
#include "kit/puzzles/puzzle_steps.h"
#include "kit/scene/clip_steps.h"
#include "levels/level07/puzzles/handlers.h"
#include "levels/level07/tables/level_tables.h"

namespace wm::levels::level07 {

namespace {

// --- zoom28: lights c1 to c4 at dial positions 4, 8, 10, 6
constexpr int kLightAt[] = {0, 4, 8, 10, 6};
// All four flags must hold before the dial can light anything. They are read afresh at every
// press, so a clue seen late counts from the next press on.
constexpr const char* kGate28[] = {"puzzlesolved28", "puzzlesolved17", "puzzlesolved14", "puzzlesolved5"};
constexpr const char* kSolved28 = "puzzlesolved38";

// Ends at the first light that is missing or not yet on frame 2, so the flag is set only with all
// four lit. Both clicks are disarmed first, so the dial and its button are dead once the clip
// plays on.
void chfn(GameMc7& g, const rt::ClipPtr& clip) {
    for (int k = 1; k <= 4; ++k) {
        rt::ClipPtr light = kit::numbered(clip, "c", k);
        if (!light || light->currentFrame() != 2) return;
    }
    kit::disarm(clip->child("btn"), "glwfn");
    kit::disarm(clip->child("s1"), "clickFun1");
    g.setFlag(kSolved28);
    clip->gotoAndPlay(2);
}

void glwfn(GameMc7& g, const rt::WeakClip& weak) {
    rt::ClipPtr clip = weak.lock();
    rt::ClipPtr dial = clip ? clip->child("N1") : nullptr;
    if (!dial) return;
    bool gate = true;
    for (const char* f : kGate28)
        if (!g.flag(f)) gate = false;
    // Index 0 of kLightAt is filler, so k numbers both the light and its position: with the dial
    // at 10, k = 3 matches and c3 lights. Nothing here turns a light off again, so the four may be
    // lit in any order.
    for (int k = 1; k <= 4 && gate; ++k)
        if (dial->currentFrame() == kLightAt[k])
            if (rt::ClipPtr light = kit::numbered(clip, "c", k)) light->gotoAndStop(2);
    chfn(g, clip);
}

void clickFun1(GameMc7& g, const rt::WeakClip& weak) {
    rt::ClipPtr clip = weak.lock();
    rt::ClipPtr dial = clip ? clip->child("N1") : nullptr;
    if (!dial) return;
    // The dial wraps after 12: from 9 it goes to 10, from 12 to 1.
    dial->gotoAndStop(dial->currentFrame() >= 12 ? 1 : dial->currentFrame() + 1);
    const int at = dial->currentFrame();
    // The button stays armed after the dial moves on, but glwfn compares the position again, so a
    // press at 5 lights nothing. These four numbers must agree with kLightAt.
    if (at == 4 || at == 8 || at == 10 || at == 6)
        kit::armClick(clip->child("btn"), "glwfn", [&g, weak] { glwfn(g, weak); });
}

void startz28puz(GameMc7& g, const rt::ClipPtr& clip) {
    clip->stop();
    for (const char* name : {"s1", "N1", "c1", "c2", "c3", "c4"})
        if (rt::ClipPtr c = clip->child(name)) c->stop();
    if (g.flag(kSolved28)) return clip->gotoAndStop(2);
    const rt::WeakClip weak = clip;
    kit::armClick(clip->child("s1"), "clickFun1", [&g, weak] { clickFun1(g, weak); });
}

// --- zoom34: the knob s1 of five frames
void clickfun1(GameMc7& g, const rt::WeakClip& weak) {
    rt::ClipPtr clip = weak.lock();
    rt::ClipPtr knob = clip ? clip->child("s1") : nullptr;
    if (!knob) return;
    g.playsound(kClick);
    // The return from 5 to 1 is not a forward step and leaves county1 as it is.
    if (knob->currentFrame() == 5) return knob->gotoAndStop(1);
    ++g.puzzles.county1;
    knob->gotoAndStop(knob->currentFrame() + 1);
    // A knob starting at frame 1 reaches 5 on the fourth click, with county1 at 4. The count
    // carries on across a return to 1, and beyond 4 this test no longer holds.
    if (g.puzzles.county1 == 4) g.setFlag("puzzlesolved53");
}

void startz34(GameMc7& g, const rt::ClipPtr& clip) {
    clip->stop();
    rt::ClipPtr knob = clip->child("s1");
    if (!knob) return g.warn("z34puz lacks its knob s1");
    knob->stop();
    const rt::WeakClip weak = clip;
    kit::armClick(knob, "clickfun1", [&g, weak] { clickfun1(g, weak); });
}

// --- zoom37: five switches i1 to i5
constexpr const char* kSolved37 = "puzzlesolved47";

void drawFun2(GameMc7& g, const rt::WeakClip& weak, int k) {
    rt::ClipPtr clip = weak.lock();
    rt::ClipPtr sw = kit::numbered(clip, "i", k);
    if (!sw) return;
    g.playsound(kClick);
    if (sw->currentFrame() != 2) sw->gotoAndStop(2);
    // drawFun3: all five on
    for (int j = 1; j <= 5; ++j) {
        rt::ClipPtr s = kit::numbered(clip, "i", j);
        // A missing switch counts as off and keeps the puzzle unsolved.
        if (!s || s->currentFrame() != 2) return;
    }
    g.setFlag(kSolved37);
    // Disarmed before the 400 ms wait, so another click cannot pass the check again and start a
    // second wait.
    for (int j = 1; j <= 5; ++j) kit::disarm(kit::numbered(clip, "i", j), "drawFun2");
    kit::laterUnderLock(g, 400, [&g, weak] {
        if (rt::ClipPtr c = weak.lock()) {
            c->gotoAndPlay(2);
            g.playsound(kSlide);
        }
    });
    g.enablefalse();
}

}  // namespace

void armSwitches37(kit::GameMc& game, const rt::ClipPtr& clip) {
    // The cast is unchecked: the caller must pass a GameMc7.
    auto& g = static_cast<GameMc7&>(game);
    const rt::WeakClip weak = clip;
    for (int k = 1; k <= 5; ++k) {
        rt::ClipPtr sw = kit::numbered(clip, "i", k);
        if (!sw) {
            g.warn("z37puz lacks its switch i" + std::to_string(k));
            continue;
        }
        sw->gotoAndStop(1);
        kit::armClick(sw, "drawFun2", [&g, weak, k] { drawFun2(g, weak, k); });
    }
}

namespace {

// --- zoom44: four press buttons s1 to s4
void z44puzfn1(GameMc7& g, const rt::WeakClip& weak, int k) {
    rt::ClipPtr clip = weak.lock();
    rt::ClipPtr button = kit::numbered(clip, "s", k);
    if (!button) return;
    g.playsound(kClick);
    // A button resting on frame 4 clicks but adds nothing until it is put back to frame 1.
    if (button->currentFrame() != 4) {
        ++g.puzzles.counts1;
        button->gotoAndPlay(2);
        // One timer puts back all four buttons, not just the one pressed: with presses at 0 and
        // 400 ms, both are back on frame 1 at 500 ms.
        g.later(500, [weak] {
            rt::ClipPtr c = weak.lock();
            for (int j = 1; j <= 4; ++j)
                if (rt::ClipPtr b = kit::numbered(c, "s", j)) b->gotoAndStop(1);
        });
    }
    if (g.puzzles.counts1 == 4) g.setFlag("puzzlesolved29");  // z44puzfn
}

void startz44(GameMc7& g, const rt::ClipPtr& clip) {
    clip->stop();
    const rt::WeakClip weak = clip;
    for (int k = 1; k <= 4; ++k) {
        rt::ClipPtr b = kit::numbered(clip, "s", k);
        if (!b) {
            g.warn("z44puz lacks its button s" + std::to_string(k));
            continue;
        }
        b->gotoAndStop(1);
        kit::armClick(b, "z44puzfn1", [&g, weak, k] { z44puzfn1(g, weak, k); });
    }
}

}  // namespace

void bindLights28(GameMc7& g, const rt::ClipPtr& clip) {
    kit::bindFrame(clip, 1, [&g](const rt::ClipPtr& c) { startz28puz(g, c); });
}

void bindKnob34(GameMc7& g, const rt::ClipPtr& clip) {
    // Cleared when the clip is bound, not in startz34, so running frame 1 again would keep the
    // count.
    g.puzzles.county1 = 0;
    kit::bindFrame(clip, 1, [&g](const rt::ClipPtr& c) { startz34(g, c); });
}

void bindPresses44(GameMc7& g, const rt::ClipPtr& clip) {
    g.puzzles.counts1 = 0;
    kit::bindFrame(clip, 1, [&g](const rt::ClipPtr& c) { startz44(g, c); });
}

// The span has five entries, the filler 0 included; light k is at index k.
std::span<const int> lightsAt28() { return kLightAt; }

}  // namespace wm::levels::level07
