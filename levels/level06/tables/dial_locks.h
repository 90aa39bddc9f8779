// Level 6's eleven dial locks as data: what each close view passes to openLock when it arms its
// lock, and how the view shows the lock once it is open.
#pragma once

#include <span>

#include "kit/tables/dial_lock_row.h"

namespace wm::levels::level06 {

constexpr const char* kDialStem = "n";  // dials n1, n2, ... of the lock clip
constexpr const char* kOpeningSound = "kesfoslide";
constexpr const char* kClickSound = "kesfoclick";

using DialLockRow = kit::DialLockRow;

constexpr const char* kPlayLabel = "a1";  // every lock clip plays from here as it opens

std::span<const DialLockRow> dialLocks();
const DialLockRow* dialLockOf(const char* scene);  // nullptr when the scene has none

}  // namespace wm::levels::level06
