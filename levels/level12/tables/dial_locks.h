// Level 12's five dial locks as data: what each scene passes to openLock when it arms its lock.
// Every lock has the dial stem "N" and a clue.
#pragma once

#include <span>

#include "kit/tables/dial_lock_row.h"

namespace wm::levels::level12 {

constexpr const char* kDialStem = "N";

using DialLockRow = kit::DialLockRow;

std::span<const DialLockRow> dialLocks();
const DialLockRow* dialLockOf(const char* scene);  // nullptr when the scene has none

}  // namespace wm::levels::level12
