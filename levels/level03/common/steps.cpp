/*
 * Small steps shared by the scene groups, which turn dials, offer items and wire up press-once
 * buttons. Lasting progress is kept in the game's flags, not in the clips, so a rebuilt clip can
 * be set from them again.
 */
#include "levels/level03/common/steps.h"

#include "levels/level03/game_mc3.h"
#include "levels/level03/tables/level_tables.h"
#include "levels/level03/tables/locks.h"

namespace wm::levels::level03 {

void stepDial(const rt::ClipPtr& dial) {
    if (!dial) return;
    const int next = dial->currentFrame() + 1;
    // Stepping never stops on the last frame: with 11 frames, 9 goes to 10 and 10 goes to 1.
    dial->gotoAndStop(next >= dial->totalFrames() ? 1 : next);
}

void offerItem(GameMc3& g, const rt::ClipPtr& holder, const char* child, int picture, int reg) {
    const auto items = strInventoryObject();
    // Picture 0 or one beyond the table is ignored silently; only a missing child is reported.
    if (!holder || picture <= 0 || picture >= static_cast<int>(items.size())) return;
    rt::ClipPtr oc = holder->child(child);
    if (!oc) return g.warn(holder->name() + " lacks its child " + child + " for item " + std::to_string(picture));
    g.offerReward(oc, picture, items[picture].takenFlag, reg);
}

void bindPressOnce(GameMc3& g, const rt::ClipPtr& panel, int count, int firstFlag, const char* key, bool freesInput) {
    if (!panel) return;
    panel->stop();
    for (int k = 1; k <= count; ++k) {
        // With firstFlag 5 and count 3, a1 to a3 set button5_pressed to button7_pressed.
        const std::string flagName = "button" + std::to_string(firstFlag + k - 1) + "_pressed";
        bindEnds(
            panel->child("a" + std::to_string(k)),
            [&g, flagName, key, freesInput](const rt::ClipPtr& b) {
                if (freesInput) g.enabletrue();
                b->stop();
                if (g.flag(flagName)) return showLastFrame(b);
                rt::WeakClip wb = b;
                armClick(b, key, [&g, wb, flagName, key] {
                    rt::ClipPtr c = wb.lock();
                    if (!c) return;
                    g.playsound(kDialClick);
                    g.setFlag(flagName);
                    disarm(c, key);
                    // Starting at frame 2 skips the first frame's step, which would run again.
                    c->gotoAndPlay(2);
                });
            },
            [&g](const rt::ClipPtr& b) {
                g.enabletrue();
                b->stop();
            });
    }
}

}  // namespace wm::levels::level03
