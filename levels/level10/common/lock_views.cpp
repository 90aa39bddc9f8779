#include "levels/level10/common/lock_views.h"

#include "kit/game/game_mc.h"
#include "kit/scene/lock_of_row.h"
#include "levels/level10/tables/back_frames.h"

namespace wm::levels::level10 {

std::optional<kit::LockSpec> lockOfView(const kit::StatefulClip& row) {
    return kit::lockSpecOf(dialLockOf(row.view), {.playLabel = kPlayLabel, .sound = kOpeningSound});
}

void setBack(kit::GameMc& g, const char* view) {
    if (const char* back = backFrameOf(view)) g.backFrame = back;
}

}  // namespace wm::levels::level10
