/*
 * Rebuilds each copy from the flags, row by row: the clip is rewound, its chain of steps is played
 * through showCopyStep, then its places are set and its children hidden. The order matters,
 * because the later parts read what the chain left behind: whether one step held, whether all did,
 * and which frame the clip stands on.
 */
#include "kit/scene/room_copies.h"

#include <string>

#include "kit/game/game_mc.h"

namespace wm::kit {

namespace {

void showPlaces(const GameMc& g, const rt::ClipPtr& clip, const RoomCopy& copy, bool solved) {
    if (copy.places == CopyPlaces::None) return;
    if (copy.places == CopyPlaces::OpaqueWhenFilled && solved) return;
    for (int k = 1; k <= copy.placeCount; ++k) {
        rt::ClipPtr place = clip->child(copy.placeStem + std::to_string(k));
        if (!place) continue;
        // With placeFlagFrom 4 and placeFlagEnd "_hit", place 2 reads the flag placeFlagStem +
        // "5_hit", as 4 + 2 - 1 = 5.
        const bool filled =
            copy.placeFlagStem &&
            g.flag(copy.placeFlagStem + std::to_string(copy.placeFlagFrom + k - 1) + copy.placeFlagEnd);
        if (copy.places == CopyPlaces::OpaqueWhenFilled) {
            place->setAlpha(filled ? 1 : 0);
        } else {
            place->stop();
            if (filled) place->gotoAndStop(copy.placeFrame);
        }
    }
}

void showCopy(GameMc& g, const RoomCopy& copy) {
    rt::ClipPtr clip = g.child(copy.clip);
    if (!clip) return;
    clip->gotoAndStop(1);
    if (copy.goneWhenTaken) clip->setVisible(!g.flag(copy.goneWhenTaken));

    bool solved = false;
    // Stays true for a row without steps, as the loop then breaks on the null flag before clearing
    // it.
    bool allHold = true;
    for (const CopyStep& step : copy.steps) {
        if (!step.flag) break;
        if (!g.flag(step.flag)) {
            allHold = false;
            break;
        }
        // Each step that holds is shown in turn. With flags 1, 2 and 4 set but not 3, the clip
        // goes to state 1, then state 2, and stays there.
        showCopyStep(g, clip, step);
        solved = true;
    }
    showPlaces(g, clip, copy, solved);
    if (allHold)
        for (const TakenChild& t : copy.takenChildren)
            if (t.takenFlag && g.flag(t.takenFlag))
                if (rt::ClipPtr c = t.child ? clip->child(t.child) : clip) c->setVisible(false);
    if (!solved) return;

    if (copy.stoppedChild) {
        if (rt::ClipPtr c = clip->child(copy.stoppedChild)) {
            c->stop();
            if (copy.childLastWhen && g.flag(copy.childLastWhen)) c->gotoAndStop(c->totalFrames());
        }
    }
    // A step that leaves a five-frame clip on frame 3 ends here, with mc and mc1 untouched.
    if (clip->currentFrame() != clip->totalFrames()) return;
    const char* const items[] = {"mc", "mc1"};
    for (int i = 0; i < 2; ++i) {
        if (!copy.itemsTaken[i] || !g.flag(copy.itemsTaken[i])) continue;
        if (rt::ClipPtr item = clip->child(items[i])) item->setVisible(false);
    }
}

}  // namespace

void showCopyStep(const GameMc& g, const rt::ClipPtr& clip, const CopyStep& step) {
    switch (step.shows) {
        case CopyShows::LastFrame: clip->gotoAndStop(clip->totalFrames()); return;
        case CopyShows::Frame: clip->gotoAndStop(step.frame); return;
        case CopyShows::Stage:
            if (clip->hasLabel(step.stage))
                clip->gotoAndStop(step.stage);
            else
                g.warn("room copy " + clip->name() + " has no stage \"" + step.stage + "\"");
            return;
    }
}

void showRoomCopies(GameMc& g, std::span<const RoomCopy> copies) {
    for (const RoomCopy& c : copies) showCopy(g, c);
}

}  // namespace wm::kit
