// The close views of rooms 2 and 4 with steps of their own. Their entries and counts live in
// the level object's ViewState for the game; their clips start again from the flags on every entry.
#include <array>
#include <string>

#include "kit/scene/clip_steps.h"
#include "levels/level10/common/lock_views.h"
#include "levels/level10/game_mc10.h"
#include "levels/level10/views_b/handlers.h"

namespace wm::levels::level10 {

namespace {

// Runs the close views whose clips need more than a lock or a single drop: tapped sequences, lamp
// pairs, a staged repair and a door. A handler binds steps to frames or labels of its clip, and
// those steps read the flags to jump ahead, arm buttons or wait. Taps build up an entry or count
// in g.views; a finished puzzle sets its flag, which later visits and other views read. Listeners
// and delayed steps hold clips weakly and do nothing once the clip is gone.
constexpr int kOpenDelayMs = 300;
// Arming and disarming must use this same key, or a solved puzzle would keep its tap listeners.
constexpr const char* kTapKey = "puzzfun";

rt::ClipPtr numbered(const rt::ClipPtr& clip, int k) { return clip->child("n" + std::to_string(k)); }

void disarmButtons(const rt::ClipPtr& clip, int buttons) {
    for (int k = 1; k <= buttons; ++k) kit::disarm(numbered(clip, k), kTapKey);
}

// --- zoom17: the remote's place (a1), the on button (a2), the ten tap buttons (the last frame)

constexpr std::string_view puzz17strsz3 = "n2n4n7n8n9";
constexpr int kButtons17 = 10;

// The last character of the entry must be the answer's at the same place; past its end there
// is none.
void puzz17fun(GameMc10& g, const rt::ClipPtr& clip, const std::string& name) {
    std::string& entry = g.views.puzz17stz3;
    entry += name;
    const size_t last = entry.size() - 1;
    rt::ClipPtr mark = clip->child("arowmark");
    if (last >= puzz17strsz3.size() || entry[last] != puzz17strsz3[last]) {
        // The wrong tap is dropped along with the rest and does not begin a new entry: after n2, a
        // second n2 clears everything, and n2 must be tapped once more to start.
        entry.clear();
        if (mark) mark->gotoAndStop(1);
        return;
    }
    if (mark) mark->gotoAndStop(std::min(mark->currentFrame() + 1, mark->totalFrames()));
    // A prefix match is not yet a solution; the entry must have all ten characters, that is five
    // right taps.
    if (entry != puzz17strsz3 || !g.flag("puzzlesolved9")) return;
    disarmButtons(clip, kButtons17);
    g.setFlag("puzzlesolved11");
}

// Chooses between three states on the last frame: solved, with the mark at its end; dead, while
// puzzlesolved9 is unset; or armed. That flag comes from the arrow dial in zoom15 and is read on
// arrival here, so the buttons come alive at the next arrival after it is set.
void stoppuzz17(GameMc10& g, const rt::ClipPtr& clip) {
    clip->stop();
    rt::ClipPtr mark = clip->child("arowmark");
    if (mark) mark->stop();
    g.enabletrue();
    if (g.flag("puzzlesolved11")) {
        if (mark) mark->gotoAndStop(mark->totalFrames());
        return;
    }
    if (!g.flag("puzzlesolved9")) return;
    for (int k = 1; k <= kButtons17; ++k) {
        const std::string name = "n" + std::to_string(k);
        kit::armClick(numbered(clip, k), kTapKey, [&g, weak = rt::WeakClip(clip), name] {
            if (rt::ClipPtr c = weak.lock()) puzz17fun(g, c, name);
        });
    }
}

// --- zoom21: sixteen buttons lit in the order of puzz21arry, once the CD is in zoom20

constexpr const char* puzz21arry[] = {"n16", "n11", "n15", "n14", "n10", "n5", "n2", "n6", "n7", "n3", "n8", "n12"};
// zoom30 has sixteen buttons too, and its arming and disarming loops share this count.
constexpr int kLights = 16;
// Twelve of the sixteen buttons belong to the order; n1, n4, n9 and n13 are wrong at any point.
constexpr int kOrder = static_cast<int>(std::size(puzz21arry));

void puzz21fun(GameMc10& g, const rt::ClipPtr& clip, int k) {
    if (!g.flag("cd_hit") || g.flag("puzzlesolved15")) return;
    rt::ClipPtr tapped = numbered(clip, k);
    int& count = g.views.puzz21countz3;
    // Read before the button is lit on the next line; afterwards every tap would look like a
    // repeat. Tapping a button that is already lit counts as wrong.
    const bool lit = tapped && tapped->currentFrame() == 2;
    if (tapped) tapped->gotoAndStop(2);
    // a count past the order is never read: it is a wrong tap like any other
    if (!lit && count >= 0 && count < kOrder && tapped->name() == puzz21arry[count]) {
        ++count;
    } else {
        // A mistake darkens all sixteen, the button just tapped included. After n16 and n11 the
        // count is 2 and n15 is due; n14 instead sets the count to 0, and n16 is due again.
        count = 0;
        for (int b = 1; b <= kLights; ++b)
            if (rt::ClipPtr c = numbered(clip, b)) c->gotoAndStop(1);
    }
    // puzz21checky
    if (count != kOrder) return;
    disarmButtons(clip, kLights);
    // Set before the 300 ms wait, not after it, so a player who leaves in between finds the view
    // solved on return.
    g.setFlag("puzzlesolved15");
    count = 0;
    g.later(kOpenDelayMs, [weak = rt::WeakClip(clip)] {
        if (rt::ClipPtr c = weak.lock()) c->gotoAndPlay(2);
    });
}

// --- zoom30: four pairs, each lights its lamp

struct LampPair {
    const char* pair;
    int lamp;
};
// The names are joined in tap order, so n13 then n3 lights lamp 1, while n3 then n13 does not. The
// lamp number picks the child clip b1 to b4.
constexpr LampPair kPairs[] = {{"n13n3", 1}, {"n14n7", 2}, {"n15n10", 3}, {"n16n8", 4}};
constexpr const char* kFirsts[] = {"n13", "n14", "n15", "n16"};
constexpr const char* kGates30[] = {"puzzlesolved52", "puzzlesolved53", "puzzlesolved54", "puzzlesolved55"};
constexpr int kLamps = 4;

bool gates30(const GameMc10& g) {
    for (const char* f : kGates30)
        if (!g.flag(f)) return false;
    return true;
}

void darken(const rt::ClipPtr& clip) {
    for (int k = 1; k <= kLamps; ++k)
        if (rt::ClipPtr b = clip->child("b" + std::to_string(k))) b->gotoAndStop(1);
}

// Runs after each completed pair. The lamps themselves are the record of progress: all four must
// stand on frame 2, in whatever order they were lit, and a lamp clip that is absent counts as
// dark.
void puzz30check(GameMc10& g, const rt::ClipPtr& clip) {
    for (int k = 1; k <= kLamps; ++k) {
        rt::ClipPtr b = clip->child("b" + std::to_string(k));
        if (!b || b->currentFrame() != 2) return;
    }
    if (!gates30(g) || g.flag("puzzlesolved18")) return;
    disarmButtons(clip, kLights);
    g.setFlag("puzzlesolved18");
    // Input stays locked through the wait and the opening; the last-frame step gives it back.
    g.enablefalse();
    kit::laterUnderLock(g, kOpenDelayMs, [weak = rt::WeakClip(clip)] {
        if (rt::ClipPtr c = weak.lock()) c->gotoAndPlay(2);
    });
}

// Taps are read two at a time. The first must be one of kFirsts, or the lamps go dark and nothing
// is stored. The second completes the pair whatever it is: n14 then n7 lights lamp 2, but n14 then
// n15 darkens all lamps, and n15 is not kept as the start of another pair.
void puzz30fun(GameMc10& g, const rt::ClipPtr& clip, const std::string& name) {
    std::string& entry = g.views.puzz30str;
    if (entry.empty()) {
        for (const char* f : kFirsts)
            if (name == f) {
                entry = name;
                return;
            }
        return darken(clip);
    }
    const std::string pair = entry + name;
    // Emptied before the lookup, so right or wrong, the next tap starts a new pair.
    entry.clear();
    bool found = false;
    for (const LampPair& p : kPairs)
        if (pair == p.pair) {
            found = true;
            if (rt::ClipPtr b = clip->child("b" + std::to_string(p.lamp))) b->gotoAndStop(2);
        }
    if (!found) darken(clip);
    puzz30check(g, clip);
}

// --- zoom23: the repair, stage by stage from its flags

struct RepairStage {
    const char* label;
    const char* done;  // set: on to the next stage
    const char* next;  // nullptr: the last frame
};
// A stage whose flag is set passes straight on to its next label. With copperwire_hit and tape_hit
// set but not cutter_hit, the clip goes from a1 to a2 to a3 and waits there. Stage a4 waits for a
// click instead of an item, and a5 only stops and gives input back.
constexpr RepairStage kRepair[] = {
    {"a1", "copperwire_hit", "a2"}, {"a2", "tape_hit", "a3"}, {"a3", "cutter_hit", "a4"},
    {"a4", "puzzlesolved16", nullptr}, {"a5", nullptr, nullptr},
};

}  // namespace

void zoom17Handler(GameMc10& g) {
    g.backFrame = "main2";
    rt::ClipPtr clip = g.child("puzz17");
    if (!clip) return g.warn("no puzz17 in zoom17");
    clip->stop();
    // midpuzz17: the remote is in; the on button waits
    kit::bindAtLabel(clip, "a2", [&g](const rt::ClipPtr& c) {
        c->stop();
        g.enabletrue();
        if (g.flag("puzzlesolved10")) return kit::showLastFrame(c);
        rt::ClipPtr on = c->child("onbtn");
        if (!on) return g.warn("no onbtn in puzz17");
        g.Click_Movefun(on, c, "puzzlesolved10", "a2", kClickSound);
    });
    // The first-frame step may jump to "a2", so the step for that label has to be bound by the
    // time it runs.
    kit::bindFirstAndLast(
        clip,
        [&g](const rt::ClipPtr& c) {
            c->stop();
            if (g.flag("remote_hit1")) c->gotoAndStop("a2");
        },
        [&g](const rt::ClipPtr& c) { stoppuzz17(g, c); });
}

void zoom18Handler(GameMc10& g) {
    g.backFrame = "main2";
    g.puzzles.taps18.bind(g.child("puzz18"));
}

void zoom20Handler(GameMc10& g) {
    g.backFrame = "main2";
    rt::ClipPtr clip = g.child("puzz20");
    if (!clip) return g.warn("no puzz20 in zoom20");
    clip->stop();
    // midpuzz20: open, waiting for the CD
    kit::bindAtLabel(clip, "a2", [&g](const rt::ClipPtr& c) {
        c->stop();
        g.enabletrue();
        if (g.flag("cd_hit")) kit::showLastFrame(c);
    });
    // The flags chain the stages on a return visit: puzzlesolved14 leads from the first frame to
    // "a2", and cd_hit leads from there to the last frame. The same cd_hit makes the buttons of
    // zoom21 respond.
    kit::bindFirstAndLast(
        clip,
        [&g](const rt::ClipPtr& c) {
            c->stop();
            if (g.flag("puzzlesolved14")) return c->gotoAndStop("a2");
            rt::ClipPtr h1 = c->child("h1");
            if (!h1) return g.warn("no h1 in puzz20");
            g.Click_Movefun(h1, c, "puzzlesolved14", "a1", kClickSound);
        },
        [&g](const rt::ClipPtr& c) {
            c->stop();
            g.enabletrue();
        });
}

void zoom21Handler(GameMc10& g) {
    g.backFrame = "main2";
    rt::ClipPtr clip = g.child("puzz21");
    if (!clip) return g.warn("no puzz21 in zoom21");
    kit::bindFirstAndLast(
        clip,
        [&g](const rt::ClipPtr& c) {
            c->stop();
            if (g.flag("puzzlesolved15")) return kit::showLastFrame(c);
            for (int k = 1; k <= kLights; ++k) {
                rt::ClipPtr b = numbered(c, k);
                if (!b) continue;
                b->gotoAndStop(1);
                kit::armClick(b, kTapKey, [&g, weak = rt::WeakClip(c), k] {
                    if (rt::ClipPtr cc = weak.lock()) puzz21fun(g, cc, k);
                });
            }
        },
        [&g](const rt::ClipPtr& c) {
            c->stop();
            g.enabletrue();
            g.offerReward(c->child("mc"), 14, "cutter");
        });
}

void zoom23Handler(GameMc10& g) {
    g.backFrame = "main2";
    rt::ClipPtr clip = g.child("puzz23");
    if (!clip) return g.warn("no puzz23 in zoom23");
    for (const RepairStage& s : kRepair) {
        kit::bindAtLabel(clip, s.label, [&g, s](const rt::ClipPtr& c) {
            c->stop();
            if (std::string_view(s.label) != "a1") g.enabletrue();
            if (!s.done) return;
            if (g.flag(s.done)) {
                if (s.next) return c->gotoAndStop(s.next);
                return kit::showLastFrame(c);
            }
            // Only a stage with a flag but no next label gets past this line, which is a4 alone;
            // its h1 is then armed.
            if (s.next) return;  // waits for its item
            rt::ClipPtr h1 = c->child("h1");
            if (!h1) return g.warn("no h1 in puzz23");
            g.Click_Movefun(h1, c, s.done, s.label, kClickSound);
        });
    }
}

void zoom24Handler(GameMc10& g) {
    g.backFrame = "main2";
    rt::ClipPtr clip = g.child("puzz24");
    rt::ClipPtr confirm = g.child("lz24");
    if (!clip || !confirm) return g.warn("zoom24 lacks puzz24 or lz24");
    clip->stop();
    confirm->stop();
    // midpuzz24: the door is open; the player goes to see it
    kit::bindFrame(clip, 2, [&g](const rt::ClipPtr& c) {
        c->stop();
        g.enabletrue();
        // The check keeps a player who has already left zoom24 from being pulled to main2. Unlike
        // the door of zoom7, no flag limits this trip to the first time.
        if (kit::levelShows(g, "zoom24")) kit::goToRoom(g, "main2");
    });
    kit::bindFirstAndLast(
        clip,
        [&g, weak = rt::WeakClip(confirm)](const rt::ClipPtr& c) {
            c->stop();
            rt::ClipPtr button = weak.lock();
            if (g.flag("puzzlesolved17")) {
                if (button) button->gotoAndStop(2);
                return c->gotoAndStop(2);
            }
            // The fields are read at once, so the dial lock table must keep a row for zoom24.
            const DialLockRow* lock = dialLockOf("zoom24");
            g.openLock(c, lock->dials, lock->solvedFlag, lock->answer, lock->clueFlag, kPlayLabel, kDialStem,
                       kOpeningSound, button);
        },
        [&g](const rt::ClipPtr& c) {
            c->stop();
            g.enabletrue();
        });
}

void zoom30Handler(GameMc10& g) {
    g.backFrame = "main4";
    rt::ClipPtr clip = g.child("puzz30");
    if (!clip) return g.warn("no puzz30 in zoom30");
    kit::bindFirstAndLast(
        clip,
        [&g](const rt::ClipPtr& c) {
            c->stop();
            if (g.flag("puzzlesolved18")) return kit::showLastFrame(c);
            // Forgets a first half left over from an earlier visit; otherwise the first tap now
            // would be read as the second of a pair.
            g.views.puzz30str.clear();
            for (int k = 1; k <= kLamps; ++k)
                if (rt::ClipPtr b = c->child("b" + std::to_string(k))) b->stop();
            if (!gates30(g)) return;  // dead until entered with all four seen
            for (int k = 1; k <= kLights; ++k) {
                const std::string name = "n" + std::to_string(k);
                kit::armClick(numbered(c, k), kTapKey, [&g, weak = rt::WeakClip(c), name] {
                    if (rt::ClipPtr cc = weak.lock()) puzz30fun(g, cc, name);
                });
            }
        },
        [&g](const rt::ClipPtr& c) {
            c->stop();
            g.enabletrue();
            g.offerReward(c->child("mc"), 16, "bluediamond");
        });
}

}  // namespace wm::levels::level10
