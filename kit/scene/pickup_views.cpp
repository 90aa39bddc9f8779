/*
 * Turns table rows into offers: enterRows picks the view's rows with their clips, and the callback
 * here hands each one to offerReward.
 */
#include "kit/scene/pickup_views.h"

#include "kit/game/game_mc.h"
#include "kit/scene/stateful_views.h"
#include "kit/scene/view_rows.h"

namespace wm::kit {

bool enterPickupView(GameMc& g, std::span<const PickupView> rows, const std::string& view) {
    return enterRows(g, rows, view, [&g](const PickupView& row, const rt::ClipPtr& clip) {
        if (row.child) clip->stop();
        offerReward(g, clip, {.child = row.child, .picture = row.picture, .takenFlag = row.takenFlag, .reg = row.reg});
    });
}

}  // namespace wm::kit
