/*
 * Sets a room copy in one pass from the flags: the steps come first, and their outcome picks one
 * of two endings. A solved copy hides its taken items and shows its hotspot, while an unsolved one
 * only shows its places.
 */
#include "levels/level02/rooms/room_copies.h"

#include <string>

#include "levels/level02/game_mc2.h"
#include "levels/level02/common/clip_steps.h"

namespace wm::levels::level02 {

namespace {

void showPlaces(const GameMc2& g, const rt::ClipPtr& clip, const RoomCopy& copy) {
    if (copy.places == CopyPlaces::None) return;
    const std::span<const int> pictures = copy.startPictures ? copy.startPictures() : std::span<const int>{};
    for (int k = 1; k <= copy.placeCount; ++k) {
        rt::ClipPtr place = clip->child(copy.placeStem + std::to_string(k));
        if (!place) continue;
        // Stem and number make the flag: coin_hit and 2 give coin_hit2. Without a flag stem no
        // place counts as filled.
        const bool filled = copy.placeFlagStem && g.flag(copy.placeFlagStem + std::to_string(k));
        switch (copy.places) {
            case CopyPlaces::None: break;
            case CopyPlaces::LastFrameWhenFilled:
                place->stop();
                if (filled) showLastFrame(place);
                break;
            case CopyPlaces::OpaqueWhenFilled: place->setAlpha(filled ? 1 : 0); break;
            case CopyPlaces::StartPictures:
                // Entry 0 is not read, as k starts at 1, so 14 tiles need 15 entries; a tile past
                // the end keeps its frame.
                if (k < static_cast<int>(pictures.size())) place->gotoAndStop(pictures[k]);
                break;
        }
    }
}

}  // namespace

void showRoomCopy(GameMc2& g, const RoomCopy& copy) {
    rt::ClipPtr clip = g.child(copy.clip);
    if (!clip) return;
    clip->stop();
    if (copy.goneWhenTaken) clip->setVisible(!g.flag(copy.goneWhenTaken));

    bool solved = false;
    // No break here: a later step that holds is shown over an earlier one, so table order matters.
    for (const CopyStep& step : copy.steps) {
        if (!step.flag || !g.flag(step.flag)) continue;
        kit::showCopyStep(g, clip, step);
        solved = true;
    }
    if (!solved) return showPlaces(g, clip, copy);

    const char* const items[] = {"mc", "mc1"};
    for (int i = 0; i < 2; ++i) {
        if (!copy.itemsTaken[i] || !g.flag(copy.itemsTaken[i])) continue;
        if (rt::ClipPtr item = clip->child(items[i])) item->setVisible(false);
    }
    if (copy.solvedHotspot) markButton(clip->child(copy.solvedHotspot));
}

}  // namespace wm::levels::level02
