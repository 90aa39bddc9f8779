// A level's dial-lock row as the scene engines read it. Every lock table spells a lock alike: its
// dials, answer, solved flag, one clue flag (or none) and confirm button; what the level's locks
// share besides (the play label, the opening sound, the dials' click) the level says once.
#pragma once

#include <optional>

#include "kit/scene/stateful_views.h"

namespace wm::kit {

// What every lock of a level has alike; nullptr reads as it does in LockSpec.
struct LockShared {
    const char* playLabel = nullptr;
    const char* sound = nullptr;
    const char* clickSound = nullptr;
};

// The lock of row, or nothing when there is no row. A row that names its own playLabel or sound
// has that one instead of the shared one.
template <class Row>
std::optional<LockSpec> lockSpecOf(const Row* row, const LockShared& shared) {
    if (!row) return std::nullopt;
    LockSpec lock{.dials = row->dials,
                  .answer = row->answer,
                  .solvedFlag = row->solvedFlag,
                  .clues = {row->clueFlag},
                  .playLabel = shared.playLabel,
                  .confirmPath = row->confirmButton,
                  .sound = shared.sound,
                  .clickSound = shared.clickSound};
    if constexpr (requires { row->playLabel; }) lock.playLabel = row->playLabel;
    if constexpr (requires { row->sound; }) lock.sound = row->sound;
    return lock;
}

}  // namespace wm::kit
