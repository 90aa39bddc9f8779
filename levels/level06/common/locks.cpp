#include "levels/level06/common/locks.h"

#include "levels/level06/tables/dial_locks.h"

namespace wm::levels::level06 {

std::optional<kit::LockSpec> lockOfView(const kit::StatefulClip& row) {
    const DialLockRow* lock = dialLockOf(row.view);
    if (!lock) return std::nullopt;
    return kit::LockSpec{.dials = lock->dials,
                         .answer = lock->answer,
                         .solvedFlag = lock->solvedFlag,
                         .clues = {lock->clueFlag},
                         .playLabel = kPlayLabel,
                         .confirmPath = lock->confirmButton,
                         .sound = kOpeningSound};
}

}  // namespace wm::levels::level06
