// Level 2's sixteen dial locks as data: what each scene passes to openLock when it arms its lock.
#pragma once

#include <span>

#include "kit/tables/dial_lock_row.h"

namespace wm::levels::level02 {

constexpr const char* kDialStem = "n";             // dials n1, n2, ... of the lock clip
constexpr const char* kOpeningSound = "bankslide";

using DialLockRow = kit::DialLockRow;

std::span<const DialLockRow> dialLocks();
const DialLockRow* dialLockOf(const char* scene);  // nullptr when the scene has none

}  // namespace wm::levels::level02
