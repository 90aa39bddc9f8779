#include "levels/level03/common/steps.h"

#include "levels/level03/game_mc3.h"
#include "levels/level03/tables/level_tables.h"

namespace wm::levels::level03 {

void stepDial(const rt::ClipPtr& dial) {
    if (!dial) return;
    const int next = dial->currentFrame() + 1;
    dial->gotoAndStop(next >= dial->totalFrames() ? 1 : next);
}

void offerItem(GameMc3& g, const rt::ClipPtr& holder, const char* child, int picture, int reg) {
    const auto items = strInventoryObject();
    if (!holder || picture <= 0 || picture >= static_cast<int>(items.size())) return;
    rt::ClipPtr oc = holder->child(child);
    if (!oc) return g.warn(holder->name() + " lacks its child " + child + " for item " + std::to_string(picture));
    g.offerReward(oc, picture, items[picture].takenFlag, reg);
}

void leaveFor(GameMc3& g, const char* label) { goToRoom(g, label); }

}  // namespace wm::levels::level03
