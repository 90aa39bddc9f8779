// Level 11's nine dial locks as data: what each scene passes to openLock when it arms its lock.
// All open with "epi1cup" and click their dials with "epi1click".
#pragma once

#include <span>

#include "kit/tables/dial_lock_row.h"

namespace wm::levels::level11 {

constexpr const char* kOpeningSound = "epi1cup";
constexpr const char* kDialClickSound = "epi1click";

using DialLockRow = kit::DialLockRow;

std::span<const DialLockRow> dialLocks();
const DialLockRow* dialLockOf(const char* scene);  // nullptr when the scene has none

}  // namespace wm::levels::level11
