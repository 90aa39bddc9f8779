#include "levels/level02/common/lock_views.h"

namespace wm::levels::level02 {

std::optional<kit::LockSpec> lockOfView(const kit::StatefulClip& row) {
    const DialLockRow* lock = dialLockOf(row.view);
    if (!lock) return std::nullopt;
    return kit::LockSpec{.dials = lock->dials,
                         .answer = lock->answer,
                         .solvedFlag = lock->solvedFlag,
                         .clues = {lock->clueFlag},
                         .playLabel = lock->playLabel,
                         .confirmPath = lock->confirmButton,
                         .sound = kOpeningSound};
}

}  // namespace wm::levels::level02
