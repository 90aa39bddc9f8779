#include "levels/level10/common/lock_views.h"

#include "kit/game/game_mc.h"
#include "levels/level10/tables/back_frames.h"

namespace wm::levels::level10 {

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

void setBack(kit::GameMc& g, const char* view) {
    if (const char* back = backFrameOf(view)) g.backFrame = back;
}

}  // namespace wm::levels::level10
