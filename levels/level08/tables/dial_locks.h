// Level 8's six dial locks as data: what each close view passes to openLock1. Dials n1, n2, ...
// of the lock clip click with "episode1_click"; an opened lock plays from "p1".
#pragma once

#include <span>

#include "kit/tables/dial_lock_row.h"

namespace wm::levels::level08 {

constexpr const char* kDialStem = "n";
constexpr const char* kLockOpens = "p1";

using DialLockRow = kit::DialLockRow;

std::span<const DialLockRow> dialLocks();
const DialLockRow* dialLockOf(const char* view);  // nullptr when the view has none

}  // namespace wm::levels::level08
