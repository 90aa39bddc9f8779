#include "kit/scene/lock_of_row.h"

namespace wm::kit {

std::optional<LockSpec> lockSpecOf(const DialLockRow* row, const LockShared& shared) {
    if (!row) return std::nullopt;
    return LockSpec{.dials = row->dials,
                    .answer = row->answer,
                    .solvedFlag = row->solvedFlag,
                    .clues = row->clues[0] ? row->clues : std::array<const char*, 4>{row->clueFlag},
                    .playLabel = row->playLabel ? row->playLabel : shared.playLabel,
                    // a button inside the clip is the clip row's confirm child, in the copy bound
                    .confirmPath = row->confirmInClip ? nullptr : row->confirmButton,
                    .sound = row->sound ? row->sound : shared.sound,
                    .clickSound = shared.clickSound};
}

}  // namespace wm::kit
