/*
 * Drives each door through two steps bound to its frames: shut on the first and open on the last.
 * enterDoors binds them for the rows of a room; shut then decides from the flags whether the door
 * stands open, waits for a click, plays its opening or stays shut, and open finishes an opening
 * once the last frame is reached. The scripts point into the set and its rows, so both must
 * outlive the clips' scripts.
 */
#include "kit/scene/doors.h"

#include "kit/game/game_mc.h"
#include "kit/scene/clip_steps.h"

namespace wm::kit {

namespace {

constexpr const char* kOpenKey = "open";

void showButton(const Doors& set, const rt::ClipPtr& hotspot) {
    if (!hotspot) return;
    if (set.wholeButtons) return markButton(hotspot);
    hotspot->setButtonMode(true);
}

void showOpen(const Door& row, const rt::ClipPtr& door) {
    if (row.openFrame)
        door->gotoAndStop(row.openFrame);
    else
        showLastFrame(door);
}

// The shut door's step: its hotspot, then open at once, armed to open on a click, or opening.
void shut(GameMc& g, const Doors& set, const Door& row, const rt::ClipPtr& door) {
    door->stop();
    const bool triggered = row.trigger && g.flag(row.trigger);
    if (row.shutHotspot && !(row.shutHotspotUntilTriggered && triggered))
        showButton(set, door->child(row.shutHotspot));
    // Tested before the click and the trigger, so a door already opened is simply shown open,
    // without sound, delay or lock.
    if (row.openedFlag && g.flag(row.openedFlag)) {
        showOpen(row, door);
        if (row.alsoOpen) showLastFrame(g.child(row.alsoOpen));
        return;
    }
    if (row.opensOnClick) {
        rt::WeakClip weak = door;
        return armClick(door, kOpenKey, [&g, &row, weak] {
            rt::ClipPtr d = weak.lock();
            if (!d) return;
            // opened for good: a later click on the way through must not sound the door again
            disarm(d, kOpenKey);
            if (row.openedFlag) g.setFlag(row.openedFlag);
            if (row.sound) g.playsound(row.sound);
            // Playing starts at frame 2 because frame 1 would run shut again, which stops the
            // clip.
            if (row.clickPlays) return d->gotoAndPlay(2);
            showOpen(row, d);
        });
    }
    if (!triggered) return;
    // The lock goes on before the delay is armed, so with locksInput and a delayMs of 500 the
    // player cannot act during that half second either.
    if (row.locksInput) g.enablefalse();
    if (row.recordsAtStart && row.openedFlag) g.setFlag(row.openedFlag);
    if (row.startSets) g.setFlag(row.startSets);
    if (row.sound) g.playsound(row.sound);
    if (row.delayMs == 0) return door->gotoAndPlay(2);
    rt::WeakClip weak = door;
    // If the player leaves during the delay, the opening is dropped and the lock lifted, since the
    // door's last frame would not come to lift it.
    laterUnderLock(g, row.delayMs, [weak] {
        if (rt::ClipPtr d = weak.lock()) d->gotoAndPlay(2);
    });
}

void open(GameMc& g, const Doors& set, const Door& row, const rt::ClipPtr& door) {
    door->stop();
    if (row.unlocksWhenOpen) g.enabletrue();
    if (row.openHotspot) showButton(set, door->child(row.openHotspot));
    // A triggered door that does not record at its start is recorded here. Leaving before this
    // frame keeps openedFlag unset, so the opening plays again on the next visit while the trigger
    // is set.
    if (row.trigger && !row.recordsAtStart && row.openedFlag) g.setFlag(row.openedFlag);
}

}  // namespace

bool enterDoors(GameMc& g, const Doors& set, const std::string& room) {
    bool found = false;
    for (const Door& row : set.rows) {
        if (room != row.room) continue;
        // A room whose door clip is absent still counts as handled.
        found = true;
        rt::ClipPtr door = g.child(row.clip);
        if (!door) continue;
        if (set.rewinds) door->gotoAndStop(1);
        const Door* r = &row;
        const Doors* s = &set;
        ClipStep first = [&g, s, r](const rt::ClipPtr& d) { shut(g, *s, *r, d); };
        ClipStep last = [&g, s, r](const rt::ClipPtr& d) { open(g, *s, *r, d); };
        // This matters only for a door of one frame, where shut and open fall on the same frame:
        // either both run in that order, or only open does.
        if (set.oneFrameRunsBoth)
            bindEnds(door, std::move(first), std::move(last));
        else
            bindFirstAndLast(door, std::move(first), std::move(last));
    }
    return found;
}

}  // namespace wm::kit
