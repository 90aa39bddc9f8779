// The close views of rooms 2 and 4 with steps of their own: the tap, light and pair puzzles their
// rows arm. Their entries and counts live in the level object's ViewState for the game; their
// clips start again from the flags on every entry.
#include <string>

#include "kit/puzzles/puzzle_steps.h"
#include "kit/scene/clip_steps.h"
#include "levels/level10/common/lock_views.h"
#include "levels/level10/common/own_steps.h"
#include "levels/level10/game_mc10.h"
#include "levels/level10/tables/puzzle_rows.h"

namespace wm::levels::level10 {

namespace {

constexpr int kOpenDelayMs = 300;
constexpr const char* kTapKey = "puzzfun";

void disarmButtons(const rt::ClipPtr& clip, int buttons) {
    for (int k = 1; k <= buttons; ++k) kit::disarm(kit::numbered(clip, "n", k), kTapKey);
}

// --- zoom17: the remote's place (a1), the on button (a2), the ten tap buttons (the last frame)

constexpr int kButtons17 = 10;

// The last character of the entry must be the answer's at the same place; past its end there
// is none.
void puzz17fun(GameMc10& g, const rt::ClipPtr& clip, const std::string& name) {
    const std::string_view puzz17strsz3 = remoteTaps17();
    std::string& entry = g.views.puzz17stz3;
    entry += name;
    const size_t last = entry.size() - 1;
    rt::ClipPtr mark = clip->child("arowmark");
    if (last >= puzz17strsz3.size() || entry[last] != puzz17strsz3[last]) {
        entry.clear();
        if (mark) mark->gotoAndStop(1);
        return;
    }
    if (mark) mark->gotoAndStop(std::min(mark->currentFrame() + 1, mark->totalFrames()));
    if (entry != puzz17strsz3 || !g.flag("puzzlesolved9")) return;
    disarmButtons(clip, kButtons17);
    g.setFlag("puzzlesolved11");
}

// stoppuzz17, after the kit's stop and input back
void stoppuzz17(GameMc10& g, const rt::ClipPtr& clip) {
    rt::ClipPtr mark = clip->child("arowmark");
    if (mark) mark->stop();
    if (g.flag("puzzlesolved11")) {
        if (mark) mark->gotoAndStop(mark->totalFrames());
        return;
    }
    if (!g.flag("puzzlesolved9")) return;
    for (int k = 1; k <= kButtons17; ++k) {
        const std::string name = "n" + std::to_string(k);
        kit::armClick(kit::numbered(clip, "n", k), kTapKey, [&g, weak = rt::WeakClip(clip), name] {
            if (rt::ClipPtr c = weak.lock()) puzz17fun(g, c, name);
        });
    }
}

// --- zoom21: sixteen buttons lit in the order of puzz21arry, once the CD is in zoom20

constexpr int kLights = 16;

void puzz21fun(GameMc10& g, const rt::ClipPtr& clip, int k) {
    if (!g.flag("cd_hit") || g.flag("puzzlesolved15")) return;
    rt::ClipPtr tapped = kit::numbered(clip, "n", k);
    const std::span<const char* const> puzz21arry = lightOrder21();
    const int kOrder = static_cast<int>(puzz21arry.size());
    int& count = g.views.puzz21countz3;
    const bool lit = tapped && tapped->currentFrame() == 2;
    if (tapped) tapped->gotoAndStop(2);
    // a count past the order is never read: it is a wrong tap like any other
    if (!lit && count >= 0 && count < kOrder && tapped->name() == puzz21arry[count]) {
        ++count;
    } else {
        count = 0;
        for (int b = 1; b <= kLights; ++b)
            if (rt::ClipPtr c = kit::numbered(clip, "n", b)) c->gotoAndStop(1);
    }
    // puzz21checky
    if (count != kOrder) return;
    disarmButtons(clip, kLights);
    g.setFlag("puzzlesolved15");
    count = 0;
    g.later(kOpenDelayMs, [weak = rt::WeakClip(clip)] {
        if (rt::ClipPtr c = weak.lock()) c->gotoAndPlay(2);
    });
}

// --- zoom30: four pairs, each lights its lamp

constexpr const char* kGates30[] = {"puzzlesolved52", "puzzlesolved53", "puzzlesolved54", "puzzlesolved55"};
constexpr int kLamps = 4;

bool gates30(const GameMc10& g) {
    for (const char* f : kGates30)
        if (!g.flag(f)) return false;
    return true;
}

void darken(const rt::ClipPtr& clip) {
    for (int k = 1; k <= kLamps; ++k)
        if (rt::ClipPtr b = kit::numbered(clip, "b", k)) b->gotoAndStop(1);
}

void puzz30check(GameMc10& g, const rt::ClipPtr& clip) {
    for (int k = 1; k <= kLamps; ++k) {
        rt::ClipPtr b = kit::numbered(clip, "b", k);
        if (!b || b->currentFrame() != 2) return;
    }
    if (!gates30(g) || g.flag("puzzlesolved18")) return;
    disarmButtons(clip, kLights);
    g.setFlag("puzzlesolved18");
    g.enablefalse();
    kit::laterUnderLock(g, kOpenDelayMs, [weak = rt::WeakClip(clip)] {
        if (rt::ClipPtr c = weak.lock()) c->gotoAndPlay(2);
    });
}

void puzz30fun(GameMc10& g, const rt::ClipPtr& clip, const std::string& name) {
    std::string& entry = g.views.puzz30str;
    if (entry.empty()) {
        for (const LampPair& p : lampPairs30())
            if (name == p.first) {
                entry = name;
                return;
            }
        return darken(clip);
    }
    const std::string pair = entry + name;
    entry.clear();
    bool found = false;
    for (const LampPair& p : lampPairs30())
        if (pair == std::string(p.first) + p.second) {
            found = true;
            if (rt::ClipPtr b = kit::numbered(clip, "b", p.lamp)) b->gotoAndStop(2);
        }
    if (!found) darken(clip);
    puzz30check(g, clip);
}

}  // namespace

void armTaps17(kit::GameMc& g, const rt::ClipPtr& clip) { stoppuzz17(static_cast<GameMc10&>(g), clip); }

// startpuzz21
void armLights21(kit::GameMc& game, const rt::ClipPtr& clip) {
    auto& g = static_cast<GameMc10&>(game);
    for (int k = 1; k <= kLights; ++k) {
        rt::ClipPtr b = kit::numbered(clip, "n", k);
        if (!b) continue;
        b->gotoAndStop(1);
        kit::armClick(b, kTapKey, [&g, weak = rt::WeakClip(clip), k] {
            if (rt::ClipPtr c = weak.lock()) puzz21fun(g, c, k);
        });
    }
}

// startpuzz30: dead until entered with all four seen
void armPairs30(kit::GameMc& game, const rt::ClipPtr& clip) {
    auto& g = static_cast<GameMc10&>(game);
    g.views.puzz30str.clear();
    for (int k = 1; k <= kLamps; ++k)
        if (rt::ClipPtr b = kit::numbered(clip, "b", k)) b->stop();
    if (!gates30(g)) return;
    for (int k = 1; k <= kLights; ++k) {
        const std::string name = "n" + std::to_string(k);
        kit::armClick(kit::numbered(clip, "n", k), kTapKey, [&g, weak = rt::WeakClip(clip), name] {
            if (rt::ClipPtr c = weak.lock()) puzz30fun(g, c, name);
        });
    }
}

}  // namespace wm::levels::level10
