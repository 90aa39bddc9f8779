// The dial locks of zoom47, zoom49, zoom52, zoom54 and zoom55 (answers in tables/dial_locks). Each
// opens on its confirm button once its clue is in; its last frame takes used items out of the bar
// and hands out what lay behind it.
#include <array>
#include <cstring>

#include "levels/level02/game_mc2.h"
#include "levels/level02/tables/dial_locks.h"
#include "levels/level02/views_c/handlers.h"
#include "levels/level02/views_c/view_steps.h"

namespace wm::levels::level02 {

namespace {

struct Offer {
    const char* child;  // of the lock clip; nullptr: none
    int picture;
    const char* taken;
    int reg;
};

struct LockView {
    const char* view;
    const char* back;
    int takesOut;                  // picture leaving the bar at the last frame; 0: none
    std::array<Offer, 2> offers;   // register 1's first where there are two
    // A clue computed on entering: set once every one of these is set.
    const char* clueOnEntry = nullptr;
    std::array<const char*, 4> clueNeeds{};
};

constexpr LockView kViews[] = {
    // zoom46's lock is open and the ATM card's close-up was looked at
    {"zoom47", "main4", 31, {{{"mc", 32, "greenkey", 2}}}, "puzzlesolved66", {"puzzlesolved35", "puzzlesolved61"}},
    // the four notes of the cash close-up were all seen
    {"zoom49", "main4", 33, {{{"mc", 34, "accesscard2", 1}, {"mc1", 35, "pendrive", 2}}}, "puzzlesolved71",
     {"puzzlesolved67", "puzzlesolved68", "puzzlesolved69", "puzzlesolved70"}},
    {"zoom52", "main5", 13, {{{"mc", 36, "blackkey1", 1}}}},
    {"zoom54", "main5", 0, {{{"mc", 38, "powder", 1}}}},
    {"zoom55", "main5", 0, {{{"mc", 39, "glasssheet", 1}, {"mc1", 40, "brush", 2}}}},
};

// startpuzz47, startpuzz49, startpuzz52, startpuzz54, startpuzz55
void startLock(GameMc2& g, const DialLockRow& row, const rt::ClipPtr& clip) {
    clip->stop();
    rt::ClipPtr button = g.child(row.confirmButton);
    if (g.flag(row.solvedFlag)) {
        showLastFrame(button);
        showLastFrame(clip);
        return;
    }
    g.openLock(clip, row.dials, row.solvedFlag, row.answer, row.clueFlag, row.playLabel, kDialStem, kOpeningSound,
               button);
}

// stoppuzz47, stoppuzz49, stoppuzz52, stoppuzz54, stoppuzz55: also at every later entry, where
// taking out finds nothing
void stopLock(GameMc2& g, const LockView& v, const rt::ClipPtr& clip) {
    clip->stop();
    if (v.takesOut) g.visiblefalse(v.takesOut);
    g.enabletrue();
    for (const Offer& o : v.offers)
        if (o.child) g.offerReward(clip->child(o.child), o.picture, o.taken, o.reg);
}

void enterLockView(GameMc2& g, const char* view) {
    const DialLockRow* row = dialLockOf(view);
    const LockView* v = nullptr;
    for (const LockView& l : kViews)
        if (std::strcmp(l.view, view) == 0) v = &l;
    if (!row || !v) return;
    g.backFrame = v->back;
    if (rt::ClipPtr button = g.child(row->confirmButton)) button->stop();
    bindEnds(
        g.child(row->clip), [&g, row](const rt::ClipPtr& c) { startLock(g, *row, c); },
        [&g, v](const rt::ClipPtr& c) { stopLock(g, *v, c); });
    if (!v->clueOnEntry) return;
    for (const char* f : v->clueNeeds)
        if (f && !g.flag(f)) return;
    g.setFlag(v->clueOnEntry);
}

}  // namespace

void zoom47Handler(GameMc2& g) { enterLockView(g, "zoom47"); }
void zoom49Handler(GameMc2& g) { enterLockView(g, "zoom49"); }
void zoom52Handler(GameMc2& g) { enterLockView(g, "zoom52"); }
void zoom54Handler(GameMc2& g) { enterLockView(g, "zoom54"); }
void zoom55Handler(GameMc2& g) { enterLockView(g, "zoom55"); }

}  // namespace wm::levels::level02
