// The dial locks of zoom31, zoom33 and zoom39 (answers in tables/dial_locks). Each opens on its
// confirm button once its clue is in; its last frame takes used items out of the bar and hands
// out what lay behind it.
#include <array>
#include <cstring>

#include "levels/level02/game_mc2.h"
#include "levels/level02/tables/dial_locks.h"
#include "levels/level02/views_b/handlers.h"
#include "levels/level02/views_b/view_steps.h"

namespace wm::levels::level02 {

namespace {

struct Offer {
    const char* child;  // of the lock clip
    int picture;
    const char* taken;
    int reg;
};

struct LockView {
    const char* view;
    std::array<int, 4> takesOut;  // pictures, in this order; 0 ends the list
    std::array<Offer, 2> offers;  // child nullptr: none
};

constexpr LockView kViews[] = {
    {"zoom31", {45}, {{{"mc", 21, "map", 1}, {"mc1", 22, "pinkpig", 2}}}},
    {"zoom33", {23}, {{{"mc", 24, "purplepig", 2}}}},
    {"zoom39", {22, 24, 26, 27}, {{{"mc", 28, "blackkey", 2}}}},
};

// startpuzz31, startpuzz33, startpuzz39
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

// stoppuzz31, stoppuzz33, stoppuzz39: also at every later entry, where taking out finds nothing
void stopLock(GameMc2& g, const LockView& v, const rt::ClipPtr& clip) {
    clip->stop();
    g.enabletrue();
    for (int picture : v.takesOut)
        if (picture != 0) g.visiblefalse(picture);
    for (const Offer& o : v.offers)
        if (o.child) g.offerReward(clip->child(o.child), o.picture, o.taken, o.reg);
}

void enterLockView(GameMc2& g, const char* view) {
    g.backFrame = "main3";
    const DialLockRow* row = dialLockOf(view);
    const LockView* v = nullptr;
    for (const LockView& l : kViews)
        if (std::strcmp(l.view, view) == 0) v = &l;
    if (!row || !v) return;
    if (rt::ClipPtr button = g.child(row->confirmButton)) button->stop();
    bindFirstAndLast(
        g.child(row->clip), [&g, row](const rt::ClipPtr& c) { startLock(g, *row, c); },
        [&g, v](const rt::ClipPtr& c) { stopLock(g, *v, c); });
}

}  // namespace

void zoom31Handler(GameMc2& g) { enterLockView(g, "zoom31"); }
void zoom33Handler(GameMc2& g) { enterLockView(g, "zoom33"); }

// The lock's clue: every saving box has been put in its box at zoom38.
void zoom39Handler(GameMc2& g) {
    if (g.flag("puzzlesolved28") && g.flag("puzzlesolved29") && g.flag("puzzlesolved30") && g.flag("puzzlesolved31"))
        g.setFlag("puzzlesolved65");
    enterLockView(g, "zoom39");
}

}  // namespace wm::levels::level02
