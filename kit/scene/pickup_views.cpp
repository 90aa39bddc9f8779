#include "kit/scene/pickup_views.h"

#include "kit/game/game_mc.h"
#include "kit/scene/stateful_views.h"

namespace wm::kit {

bool enterPickupView(GameMc& g, std::span<const PickupView> rows, const std::string& view) {
    bool found = false;
    for (const PickupView& row : rows) {
        if (view != row.view) continue;
        if (!found && row.back) g.backFrame = row.back;
        found = true;
        rt::ClipPtr clip = g.child(row.clip);
        if (!clip) continue;
        if (row.child) clip->stop();
        offerReward(g, clip, {.child = row.child, .picture = row.picture, .takenFlag = row.takenFlag, .reg = row.reg});
    }
    return found;
}

}  // namespace wm::kit
