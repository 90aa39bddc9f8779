// The first-frame, last-frame and click steps of the code locks in tables/locks.cpp.
#include <string>
#include <vector>

#include "kit/tables/row_named.h"
#include "levels/level03/common/clip_rows.h"
#include "levels/level03/common/steps.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/tables/level_tables.h"

namespace wm::levels::level03 {

namespace {

// --- code locks

std::vector<rt::ClipPtr> dialsOf(const rt::ClipPtr& clip, int n) {
    std::vector<rt::ClipPtr> out;
    // A missing dial stays in the list as null, so dial k is at index k - 1 whatever the clip
    // lacks.
    for (int k = 1; k <= n; ++k) out.push_back(clip->child(kDialStem + std::to_string(k)));
    return out;
}

// Runs on a confirm click: every condition flag must be set and the dial frames must match the
// answer before anything changes.
void checkCodeLock(GameMc3& g, const CodeLockRow& lock, const rt::ClipPtr& clip, const rt::ClipPtr& button) {
    for (const char* f : lock.conditions)
        if (f && !g.flag(f)) return;
    std::vector<int> shown;
    const std::vector<rt::ClipPtr> dials = dialsOf(clip, lock.dials);
    // A missing dial reads as 0, which keeps the later dials in their positions.
    for (const rt::ClipPtr& d : dials) shown.push_back(d ? d->currentFrame() : 0);
    if (!codeMatches(lock.answer, shown)) return;

    // Set before the delayed opening, so a player who leaves in those 200 ms finds the lock solved
    // on the next entry.
    g.setFlag(lock.solvedFlag);
    for (const rt::ClipPtr& d : dials)
        if (d) {
            d->removeEventListener(rt::EventType::Click, "codelock");
            d->setButtonMode(false);
        }
    button->removeEventListener(rt::EventType::Click, "codelock");
    button->setButtonMode(false);
    // Input stays off while the clip plays open; the last-frame step in bindCodeLock turns it on
    // again. A lock opened in place has no such step, so it must not turn input off here.
    if (!lock.inPlace) g.enablefalse();
    for (int p : lock.takesOut)
        if (p) g.visiblefalse(p);
    rt::WeakClip wc = clip, wb = button;
    // The row is captured by reference and must outlive the delay, while the clip and button are
    // held weakly and may go first.
    auto open = [&g, &lock, wc, wb] {
        rt::ClipPtr c = wc.lock();
        rt::ClipPtr b = wb.lock();
        if (b) b->gotoAndStop(2);
        if (!c) return;
        if (lock.inPlace) {
            if (rt::ClipPtr l = c->child("l")) l->gotoAndStop(2);
            return;
        }
        c->gotoAndPlay(2);
        g.playsound(kSlide);
    };
    if (lock.inPlace)
        g.later(200, open);
    else
        laterUnderLock(g, 200, open);
}

// Dials pass confirms as false and only step; the confirm button passes true, so the code is
// checked on its click and not as the dials turn.
void armCodeClick(GameMc3& g, const CodeLockRow& lock, const rt::ClipPtr& target, const rt::ClipPtr& clip, bool confirms) {
    if (!target) return;
    rt::WeakClip wt = target, wc = clip;
    armClick(target, "codelock", [&g, &lock, wt, wc, confirms] {
        rt::ClipPtr t = wt.lock();
        if (!t) return;
        g.playsound(kDialClick);
        stepDial(t);
        if (!confirms) return;
        if (rt::ClipPtr c = wc.lock()) checkCodeLock(g, lock, c, t);
    });
}

void startCodeLock(GameMc3& g, const CodeLockRow& lock, const rt::ClipPtr& clip, Where where) {
    clip->stop();
    // its "Locked until ...": in its view until its conditions are met; a room's copy has no
    // confirm button, so there until it opened
    std::vector<std::string> until{lock.solvedFlag};
    // The view waits on the conditions, the room's copy on the solved flag.
    if (where == Where::View) {
        until.clear();
        for (const char* f : lock.conditions)
            if (f) until.emplace_back(f);
    }
    g.markWait(clip, std::move(until));
    rt::ClipPtr l = lock.inPlace ? clip->child("l") : nullptr;
    if (l) l->stop();
    const bool solved = g.flag(lock.solvedFlag);
    // A solved lock that plays open goes straight to its end; one that opens in place carries on,
    // to set its dials to the answer.
    if (solved && !lock.inPlace) return showLastFrame(clip);
    const std::vector<rt::ClipPtr> dials = dialsOf(clip, lock.dials);
    for (int k = 1; k <= lock.dials; ++k) {
        const rt::ClipPtr& d = dials[k - 1];
        if (!d) continue;
        if (solved) {
            // The answer counts from 1 and the list from 0: dial 1 is dials[0] and shows
            // answer[1].
            d->gotoAndStop(lock.answer[k]);
            continue;
        }
        d->gotoAndStop(1);
        armCodeClick(g, lock, d, clip, false);
    }
    if (solved && l) l->gotoAndStop(2);
}

// The close view's confirm button: shut and armed, or open.
void setUpConfirm(GameMc3& g, const CodeLockRow& lock, const rt::ClipPtr& clip) {
    rt::ClipPtr button = g.child(lock.confirmButton);
    if (!button) return g.warn(std::string(lock.view) + " has no confirm button " + lock.confirmButton);
    // Once solved, the button rests on frame 2 and gets no click step.
    if (g.flag(lock.solvedFlag)) return button->gotoAndStop(2);
    button->gotoAndStop(1);
    armCodeClick(g, lock, button, clip, true);
}

}  // namespace

bool bindCodeLock(GameMc3& g, const CodeLockRow& lock, Where where) {
    rt::ClipPtr clip = g.child(lock.clip);
    if (!clip) return false;
    if (where == Where::View) setUpConfirm(g, lock, clip);
    kit::ClipStep last;
    // A lock opened in place never plays to an end, so its last step stays empty.
    if (!lock.inPlace)
        last = [&g, &lock](const rt::ClipPtr& c) {
            c->stop();
            g.enabletrue();
            if (lock.reward) offerItem(g, c, "obj1", lock.reward);
        };
    bindEnds(clip, [&g, &lock, where](const rt::ClipPtr& c) { startCodeLock(g, lock, c, where); }, last);
    return true;
}

// False means that no row has this label. A row whose clip is missing still counts as handled,
// with a warning.
bool codeLockView(GameMc3& g, const char* label) {
    const CodeLockRow* lock = kit::rowNamed<CodeLockRow>(codeLocks(), &CodeLockRow::view, label);
    if (!lock) return false;
    g.backFrame = lock->back;
    if (!bindCodeLock(g, *lock, Where::View)) g.warn(std::string(lock->view) + " has no clip " + lock->clip);
    return true;
}

}  // namespace wm::levels::level03
