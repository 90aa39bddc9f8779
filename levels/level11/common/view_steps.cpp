/*
 * Arms dial locks from their table rows and runs the views around them. Both kinds of view find
 * their row by view name, stop the clip and bind steps to its frames; game flags then decide on
 * each visit whether to arm the dials or go to the last frame.
 */
#include "levels/level11/common/view_steps.h"

#include "kit/scene/clip_steps.h"
#include "levels/level11/game_mc11.h"
#include "levels/level11/tables/dial_locks.h"

namespace wm::levels::level11 {

void armDialLock(GameMc11& g, const DialLockRow& row, const rt::ClipPtr& clip) {
    if (!clip) return;
    // A row may have no confirm button or clue flag: openLock then gets a null button or an empty
    // string.
    rt::ClipPtr button = row.confirmButton ? g.child(row.confirmButton) : nullptr;
    if (button) button->gotoAndStop(1);
    g.openLock(clip, row.dials, row.solvedFlag, row.answer, row.clueFlag ? row.clueFlag : "", row.playLabel, row.stem,
               kOpeningSound, button, kDialClickSound);
}

void lockView(GameMc11& g, const char* view, std::function<void(const rt::ClipPtr&)> opened) {
    const DialLockRow* row = dialLockOf(view);
    rt::ClipPtr lock = row ? g.child(row->clip) : nullptr;
    if (!lock) return;
    lock->stop();
    kit::bindFirstAndLast(
        lock,
        [&g, row](const rt::ClipPtr& c) {
            c->stop();
            // A lock solved on an earlier visit skips arming and goes to the frame where opened
            // runs.
            if (g.flag(row->solvedFlag)) {
                if (rt::ClipPtr button = g.child(row->confirmButton)) button->gotoAndStop(2);
                return kit::showLastFrame(c);
            }
            armDialLock(g, *row, c);
        },
        [&g, opened = std::move(opened)](const rt::ClipPtr& c) {
            g.enabletrue();
            c->stop();
            opened(c);
        });
}

void lockView(GameMc11& g, const char* view, kit::Reward reward) {
    // The reward is captured by value because the callback runs after this call has returned.
    lockView(g, view, [&g, reward](const rt::ClipPtr& c) { kit::offerReward(g, c, reward); });
}

void coverLock(GameMc11& g, const char* view, const char* coverFlag, const char* coverLabel, std::array<int, 4> takesOut,
               kit::Reward reward) {
    const DialLockRow* row = dialLockOf(view);
    rt::ClipPtr lock = row ? g.child(row->clip) : nullptr;
    if (!lock) return;
    lock->stop();
    // The two cover strings are kept as bare pointers, so they must outlive the view.
    kit::bindFrame(lock, 1, [&g, row, coverFlag, coverLabel](const rt::ClipPtr& c) {
        c->stop();
        // Tested before the cover: a solved lock's cover is open too, and the other order would
        // arm its dials again.
        if (g.flag(row->solvedFlag)) return kit::showLastFrame(c);
        if (g.flag(coverFlag)) return c->gotoAndStop(2);
        g.Click_Movefun(c, nullptr, coverFlag, coverLabel, "epi1click");
    });
    kit::bindFrame(lock, 2, [&g, row](const rt::ClipPtr& c) {
        g.enabletrue();
        c->stop();
        armDialLock(g, *row, c);
    });
    // Frame 0 stands for the last frame.
    kit::bindFrame(lock, 0, [&g, takesOut, reward](const rt::ClipPtr& c) {
        g.enabletrue();
        c->stop();
        // Zero marks an unused slot: {17, 0, 0, 0} removes only picture 17.
        for (int picture : takesOut)
            if (picture) g.visiblefalse(picture);
        kit::offerReward(g, c, reward);
    });
}

}  // namespace wm::levels::level11
