/*
 * Joins a stateful clip to the dial lock of the same view, adding the opening sound.
 */
#include "levels/level02/common/lock_views.h"

#include "kit/scene/lock_of_row.h"

namespace wm::levels::level02 {

std::optional<kit::LockSpec> lockOfView(const kit::StatefulClip& row) {
    return kit::lockSpecOf(dialLockOf(row.view), {.sound = kOpeningSound});
}

}  // namespace wm::levels::level02
