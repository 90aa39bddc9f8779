#include "levels/level02/common/lock_views.h"

#include "levels/level02/common/clip_steps.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/tables/dial_locks.h"

namespace wm::levels::level02 {

namespace {

// startpuzz<n>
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

// stoppuzz<n>: also at every later entry, where taking out finds nothing
void stopLock(GameMc2& g, const LockView& v, const rt::ClipPtr& clip) {
    clip->stop();
    for (int picture : v.takesOut)
        if (picture != 0) g.visiblefalse(picture);
    g.enabletrue();
    for (const LockOffer& o : v.offers)
        if (o.child) g.offerReward(clip->child(o.child), o.picture, o.taken, o.reg);
}

}  // namespace

void enterLockView(GameMc2& g, const LockView& v) {
    const DialLockRow* row = dialLockOf(v.view);
    if (!row) return;
    g.backFrame = v.back;
    if (rt::ClipPtr button = g.child(row->confirmButton)) button->stop();
    bindEnds(
        g.child(row->clip), [&g, row](const rt::ClipPtr& c) { startLock(g, *row, c); },
        [&g, &v](const rt::ClipPtr& c) { stopLock(g, v, c); });
    if (!v.clueOnEntry) return;
    for (const char* f : v.clueNeeds)
        if (f && !g.flag(f)) return;
    g.setFlag(v.clueOnEntry);
}

}  // namespace wm::levels::level02
