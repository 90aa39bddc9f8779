/*
 * Looks up a stateful clip's dial lock by its view, adding the play label and sound all locks
 * share.
 */
#include "levels/level10/common/lock_views.h"

#include "kit/scene/lock_of_row.h"
#include "levels/level10/game_mc10.h"

namespace wm::levels::level10 {

std::optional<kit::LockSpec> lockOfView(const kit::StatefulClip& row) {
    return kit::lockSpecOf(dialLockOf(row.view), {.playLabel = kPlayLabel, .sound = kOpeningSound});
}

}  // namespace wm::levels::level10
