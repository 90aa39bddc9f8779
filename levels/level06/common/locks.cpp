/*
 * Turns a stateful clip's row into a lock spec, looking the dial lock up by the row's view.
 */
#include "levels/level06/common/locks.h"

#include "kit/scene/lock_of_row.h"
#include "levels/level06/tables/dial_locks.h"

namespace wm::levels::level06 {

std::optional<kit::LockSpec> lockOfView(const kit::StatefulClip& row) {
    return kit::lockSpecOf(dialLockOf(row.view), {.playLabel = kPlayLabel, .sound = kOpeningSound});
}

}  // namespace wm::levels::level06
