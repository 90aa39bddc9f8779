/*
 * Turns rows of a table into frame scripts on clips. A view's entry and a room's copy both lead to
 * bindRow, which hangs firstFrame, atStop and lastFrame on the clip's frames. Those steps read the
 * flags when their frame is reached, so the same script either restores a finished clip or has
 * armOpener arm what plays it on. The scripts hold the game by reference and the set and row by
 * pointer, so all three must outlive them.
 */
#include "kit/scene/stateful_views.h"

#include "kit/game/game_mc.h"
#include "kit/scene/clip_steps.h"
#include "kit/scene/view_rows.h"

namespace wm::kit {

namespace {

void showSolvedLook(const StatefulClip& row, const rt::ClipPtr& button) {
    if (!button) return;
    if (row.solvedLook == ConfirmLook::Frame2) button->gotoAndStop(2);
    if (row.solvedLook == ConfirmLook::LastFrame) showLastFrame(button);
}

// The first frame: a done clip restores itself at its stop or its last frame, else what opens it
// is armed.
void firstFrame(GameMc& g, const StatefulClips& set, const StatefulClip& row, const rt::ClipPtr& clip) {
    // Leaving before stop() is what lets such a clip run on; none of its done flags are read here.
    if (row.opens == Opens::PlaysItself) return;
    clip->stop();
    const rt::ClipPtr held = row.heldChild ? clip->child(row.heldChild) : nullptr;
    if (held) held->stop();
    std::optional<LockSpec> lock;
    if (row.opens == Opens::ByLock) lock = findLock(g, set.lockOf, row);
    // The row's own flag wins over the lock's solved flag. With neither, the clip never counts as
    // done and is set waiting again each time.
    const char* done = row.doneFlag ? row.doneFlag : lock ? lock->solvedFlag : nullptr;
    if (done && g.flag(done)) {
        if (lock) {
            showSolvedLook(row, confirmButton(g, *lock, row.confirm, clip));
            g.markWait(clip, {});
        }
        showLastFrame(held);
        // A done clip with a stop goes there, not to its end, and atStop then decides by the
        // stop's own flag whether it moves on. A label wins over a frame number.
        if (row.stop.label) return clip->gotoAndStop(row.stop.label);
        if (row.stop.frame > 0) return clip->gotoAndStop(row.stop.frame);
        return showLastFrame(clip);
    }
    for (int k = 1; k <= holeCount(row.holes); ++k)
        if (rt::ClipPtr hole = clip->child(row.holes.holeStem + std::to_string(k)))
            hole->setAlpha(g.flag(holeFlag(row.holes, k)) ? 1 : 0);
    // This runs before the armedOnceSet test, so the level's step also happens while the clip may
    // not be armed yet.
    if (row.whileWaiting) row.whileWaiting(g, clip);
    if (row.armedOnceSet && !g.flag(row.armedOnceSet)) {
        if (lock) {
            for (int k = 1; k <= lock->dials; ++k)
                if (rt::ClipPtr dial = clip->child(set.dialStem + std::to_string(k))) dial->gotoAndStop(1);
            // The list starts with the arming flag, followed by the clue flags the lock names;
            // null entries are skipped because a std::string cannot be built from them.
            std::vector<std::string> until{row.armedOnceSet};
            for (const char* c : lock->clues)
                if (c) until.emplace_back(c);
            g.markWait(clip, std::move(until));
        }
        return;
    }
    // unarmed here, it answers only in its close view: locked until it opened there
    if (lock && set.lockNeedsConfirm && !confirmButton(g, *lock, row.confirm, clip))
        return g.markWait(clip, {lock->solvedFlag ? lock->solvedFlag : ""});
    armOpener(g, {row.opens, done, row.clickArea, row.openLabel, row.sound, row.confirm}, lock, set.dialStem, clip);
}

// The stop: input back, then on at once when done, else what plays it on is armed.
void atStop(GameMc& g, const StatefulClips& set, const StatefulClip& row, const rt::ClipPtr& clip) {
    const WaitStop& s = row.stop;
    clip->stop();
    g.enabletrue();
    std::optional<LockSpec> lock;
    if (s.opens == Opens::ByLock) lock = findLock(g, set.lockOf, row);
    // The stop is judged by its own flag, not by row.doneFlag, so finishing the first wait does
    // not by itself finish this one.
    const char* done = s.doneFlag ? s.doneFlag : lock ? lock->solvedFlag : nullptr;
    if (done && g.flag(done)) {
        if (lock) showSolvedLook(row, confirmButton(g, *lock, row.confirm, clip));
        if (s.next) return clip->gotoAndStop(s.next);
        return showLastFrame(clip);
    }
    // Only the label can be set per stop, falling back to the row's; sound and confirm button come
    // from the row.
    armOpener(g, {s.opens, done, s.clickArea, s.openLabel ? s.openLabel : row.openLabel, row.sound, row.confirm}, lock,
              set.dialStem, clip);
    // Unlike on the first frame, the level's step comes after the opener is armed.
    if (s.whileWaiting) s.whileWaiting(g, clip);
    if (s.returnsTo && levelShows(g, row.view)) goToRoom(g, s.returnsTo);
}

// A row naming both flags must pass both tests. lastFrame asks this after setting setsFlag, so if
// onceSet is that same flag the level returns at once, while if whileUnset is that flag it stays.
bool returns(const GameMc& g, const StatefulClip& row) {
    const ReturnTo& r = row.returnTo;
    if (!r.room || !levelShows(g, row.view)) return false;
    if (r.whileUnset && g.flag(r.whileUnset)) return false;
    if (r.onceSet && !g.flag(r.onceSet)) return false;
    return true;
}

// Declared ahead because lastFrame binds the inner clip through bindRow, which in turn binds
// lastFrame.
void bindRow(GameMc& g, const StatefulClips& set, const StatefulClip& row, const rt::ClipPtr& clip);

// The last frame: input back, then what the opened clip gives.
void lastFrame(GameMc& g, const StatefulClips& set, const StatefulClip& row, const rt::ClipPtr& clip) {
    clip->stop();
    g.enabletrue();
    bool needsMet = true;
    // Unmet needs hold back the flag, the multi-use step and the items leaving the bar; the steps
    // after that block run regardless. With no needs listed the block runs.
    for (const char* f : row.lastNeeds)
        if (f && !g.flag(f)) needsMet = false;
    if (needsMet) {
        if (row.setsFlag) g.setFlag(row.setsFlag);
        if (const MultiUse* m = row.multiUseAtEnd) g.multiUseStep(m->picture, {m->uses[0], m->uses[1]});
        for (int picture : row.takesOut)
            if (picture) g.visiblefalse(picture);
    }
    if (row.bringsBack) g.visibletrue(row.bringsBack);
    for (const Reward& r : row.rewards) offerReward(g, clip, r);
    // The inner clip is bound only now, with the same set, so it shares the outer clip's lock
    // lookup and dial stem.
    if (row.inside)
        if (rt::ClipPtr inner = clip->child(row.inside->clip)) bindRow(g, set, *row.inside, inner);
    if (row.atLast) row.atLast(g, clip);
    if (!returns(g, row)) return;
    // Set before any delay, so the flag stays even if the view is left before the delayed return
    // happens.
    if (row.returnTo.sets) g.setFlag(row.returnTo.sets);
    const char* room = row.returnTo.room;
    if (row.returnTo.delayMs == 0) return goToRoom(g, room);
    g.later(row.returnTo.delayMs, [&g, room] { goToRoom(g, room); });
}

void bindRow(GameMc& g, const StatefulClips& set, const StatefulClip& row, const rt::ClipPtr& clip) {
    if (!clip) return;
    // Asks lockOf directly instead of findLock, so a missing lock gives no warning at binding
    // time. A button with a path hangs from the level clip, so it is stopped here, on entry.
    if ((row.opens == Opens::ByLock || row.stop.opens == Opens::ByLock) && set.lockOf)
        if (std::optional<LockSpec> lock = set.lockOf(row); lock && lock->confirmPath)
            if (rt::ClipPtr button = g.child(lock->confirmPath)) button->stop();
    const StatefulClip* r = &row;
    const StatefulClips* s = &set;
    // bound before the ends, so a stop on the first or last frame gives way to them
    ClipStep stop = [&g, s, r](const rt::ClipPtr& c) { atStop(g, *s, *r, c); };
    if (row.stop.label)
        bindAtLabel(clip, row.stop.label, std::move(stop));
    else if (row.stop.frame > 0)
        bindFrame(clip, row.stop.frame, std::move(stop));
    ClipStep first = [&g, s, r](const rt::ClipPtr& c) { firstFrame(g, *s, *r, c); };
    ClipStep last = [&g, s, r](const rt::ClipPtr& c) { lastFrame(g, *s, *r, c); };
    // A clip that plays by itself gets its two ends bound separately, without consulting
    // oneFrameRunsBoth.
    if (row.opens == Opens::PlaysItself) {
        bindFrame(clip, 1, std::move(first));
        bindFrame(clip, 0, std::move(last));
    } else if (set.oneFrameRunsBoth) {
        bindEnds(clip, std::move(first), std::move(last));
    } else {
        bindFirstAndLast(clip, std::move(first), std::move(last));
    }
    if (row.middleFrame <= 0) return;
    // The middle must lie before the last frame: in a clip of 20 frames, 19 is bound and 20 is
    // refused, which keeps the last frame for lastFrame.
    if (row.middleFrame >= clip->totalFrames()) {
        // a multi-use item would stay hidden in the bar for good
        if (row.multiUse) g.warn(std::string(row.clip) + " is too short for its middle frame");
        return;
    }
    bindFrame(clip, row.middleFrame, [&g, r](const rt::ClipPtr& c) {
        if (r->middlePauses) {
            c->stop();
            g.enabletrue();
        }
        // The middle step passes three uses, the one at the end only the first two.
        if (r->multiUse) g.multiUseStep(r->multiUse->picture, {r->multiUse->uses[0], r->multiUse->uses[1], r->multiUse->uses[2]});
    });
}

}  // namespace

bool enterStatefulView(GameMc& g, const StatefulClips& set, const std::string& view) {
    return enterRows(g, set.rows, view,
                     [&](const StatefulClip& row, const rt::ClipPtr& clip) { bindRow(g, set, row, clip); });
}

bool bindStatefulCopy(GameMc& g, const StatefulClips& set, const rt::ClipPtr& clip) {
    return bindCopy(set.rows, clip, [&](const StatefulClip& row, const rt::ClipPtr& c) { bindRow(g, set, row, c); });
}

std::optional<LockSpec> findLock(GameMc& g, LockLookup lockOf, const StatefulClip& row) {
    // A set without a lookup and a lookup without an entry both end in the same warning and an
    // empty result, which callers must test.
    std::optional<LockSpec> lock = lockOf ? lockOf(row) : std::nullopt;
    if (!lock) g.warn(std::string(row.clip) + " of " + row.view + " has no dial lock in the level's table");
    return lock;
}

rt::ClipPtr confirmButton(GameMc& g, const LockSpec& lock, const char* confirm, const rt::ClipPtr& clip) {
    if (lock.confirmPath) return g.child(lock.confirmPath);
    return confirm ? clip->child(confirm) : nullptr;
}

void armOpener(GameMc& g, const Opener& o, const std::optional<LockSpec>& lock, const char* dialStem,
               const rt::ClipPtr& clip) {
    // Table strings may be null, and building a std::string from a null pointer is undefined, so
    // each goes through this.
    auto orEmpty = [](const char* s) { return std::string(s ? s : ""); };
    if (o.opens == Opens::ByClick) {
        rt::ClipPtr area = o.clickArea ? clip->child(o.clickArea) : clip;
        if (!area) g.warn(clip->name() + " has no click area " + o.clickArea);
        g.Click_Movefun(area, clip, orEmpty(o.doneFlag), orEmpty(o.openLabel), orEmpty(o.sound));
        return;
    }
    if (o.opens != Opens::ByLock || !lock) return;
    const rt::ClipPtr button = confirmButton(g, *lock, o.confirm, clip);
    // What the lock names itself comes first; the opener's label and sound fill the gaps.
    const std::string label = orEmpty(lock->playLabel ? lock->playLabel : o.openLabel);
    const std::string sound = orEmpty(lock->sound ? lock->sound : o.sound);
    // The second clue decides: a lock with only clues[0] goes on to the single-clue calls, one
    // with clues[1] set takes this path. It is tested before the lock form, so a four-clue lock
    // ends here in either form.
    if (lock->clues[1]) {
        const std::array<std::string, 4> clues = {orEmpty(lock->clues[0]), orEmpty(lock->clues[1]),
                                                  orEmpty(lock->clues[2]), orEmpty(lock->clues[3])};
        g.FopenLock(clip, lock->dials, orEmpty(lock->solvedFlag), lock->answer, clues, label, dialStem, sound, button);
        return;
    }
    // family C arms its locks with openLock1, giving each lock its dial click
    if (g.form().lockForm == LockForm::OpenLock1) {
        g.openLock1(clip, dialStem, lock->dials, lock->answer, orEmpty(lock->clues[0]), orEmpty(lock->solvedFlag), label,
                    button, sound, orEmpty(lock->clickSound));
        return;
    }
    if (lock->clickSound) {
        g.openLock(clip, lock->dials, orEmpty(lock->solvedFlag), lock->answer, orEmpty(lock->clues[0]), label, dialStem,
                   sound, button, lock->clickSound);
        return;
    }
    g.openLock(clip, lock->dials, orEmpty(lock->solvedFlag), lock->answer, orEmpty(lock->clues[0]), label, dialStem,
               sound, button);
}

void offerReward(GameMc& g, const rt::ClipPtr& clip, const Reward& reward) {
    // Picture 0 marks an unused entry in the fixed array of three, so it is passed over without a
    // warning.
    if (reward.picture <= 0 || !clip) return;
    const char* taken = reward.takenFlag;
    const std::span<const ItemInfo> items = g.tables().items;
    // The bound keeps the index inside the table: with 12 items, picture 11 is looked up and 12 is
    // not. A null flag in the table leads to the same warning as a picture beyond its end.
    if (!taken && reward.picture < static_cast<int>(items.size())) taken = items[reward.picture].takenFlag;
    if (!taken) return g.warn("item " + std::to_string(reward.picture) + " has no taken flag to offer it under");
    rt::ClipPtr item = reward.child ? clip->child(reward.child) : clip;
    if (!item) return g.warn(clip->name() + " has no child " + reward.child + " to offer item " +
                             std::to_string(reward.picture) + " in");
    g.offerReward(item, reward.picture, taken, reward.reg);
}

}  // namespace wm::kit
