// Level 7's eleven dial locks as data: what each view passes to openLock when it arms its lock.
// Every lock plays from "a1" with the slide, clicks its dials with the click, and opens only once
// its clue flag is set.
#pragma once

#include <span>

#include "kit/tables/dial_lock_row.h"

namespace wm::levels::level07 {

using DialLockRow = kit::DialLockRow;

std::span<const DialLockRow> dialLocks();
const DialLockRow* dialLockOf(const char* view);  // nullptr when the view has none

}  // namespace wm::levels::level07
