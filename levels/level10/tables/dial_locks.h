// Level 10's dial locks as data: what each scene passes to openLock when it arms its lock. Every
// lock plays from "a1" when it opens, with the slide, and has its confirm button "lz<n>" beside it.
#pragma once

#include <span>

#include "kit/tables/dial_lock_row.h"

namespace wm::levels::level10 {

constexpr const char* kDialStem = "n";  // dials n1, n2, ... of the lock clip
constexpr const char* kOpeningSound = "tvslide";
constexpr const char* kClickSound = "tvclick";
constexpr const char* kPlayLabel = "a1";

using DialLockRow = kit::DialLockRow;

std::span<const DialLockRow> dialLocks();
const DialLockRow* dialLockOf(const char* scene);  // nullptr when the scene has none

}  // namespace wm::levels::level10
