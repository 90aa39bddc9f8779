/*
 * Stops each clip the rows name, walks it through its stages while their flags hold, then hides
 * the children already taken. Clips the level lacks are skipped.
 */
#include "levels/level06/rooms/room_restore.h"

#include "levels/level06/common/steps.h"
#include "levels/level06/game_mc6.h"

namespace wm::levels::level06 {

void restoreRoomClips(GameMc6& g, std::span<const RoomClip> rows) {
    for (const RoomClip& row : rows) {
        rt::ClipPtr clip = g.child(row.clip);
        if (!clip) continue;
        clip->stop();
        bool reached = true;
        for (const Stage& s : row.stages) {
            if (!s.flag) break;
            if (!g.flag(s.flag)) {
                reached = false;
                break;
            }
            if (s.label)
                toLabel(clip, s.label);
            else
                showLastFrame(clip);
        }
        // With two stages and only the first flag set, the clip rests at the first stage and its
        // children are left alone.
        if (!reached) continue;
        for (const HiddenChild& h : row.hidden) {
            if (!h.flag) continue;
            hideOnce(g, h.child ? clip->child(h.child) : clip, h.flag);
        }
    }
}

}  // namespace wm::levels::level06
