// A level's dial-lock row as the scene engines read it: the row's dials, answer, flags and confirm
// button, with what the level's locks share besides (the play label, the opening sound, the dials'
// click) said once by the level.
#pragma once

#include <optional>

#include "kit/scene/stateful_views.h"
#include "kit/tables/dial_lock_row.h"

namespace wm::kit {

// What every lock of a level has alike; nullptr reads as it does in LockSpec.
struct LockShared {
    const char* playLabel = nullptr;
    const char* sound = nullptr;
    const char* clickSound = nullptr;
};

// The lock of row, or nothing when there is no row. A row that names its own playLabel or sound
// has that one instead of the shared one; a four-clue row's clues stand for its clue flag.
std::optional<LockSpec> lockSpecOf(const DialLockRow* row, const LockShared& shared);

}  // namespace wm::kit
