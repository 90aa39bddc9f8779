// Level 9's two four-dial locks as data. Their dials n1 to n4 click with "sambric_click"; an
// opened lock plays from "p1"; each confirm button is a child of the level clip.
#pragma once

#include <span>

#include "kit/tables/dial_lock_row.h"

namespace wm::levels::level09 {

constexpr const char* kDialStem = "n";
constexpr const char* kLockOpens = "p1";
constexpr const char* kDialClick = "sambric_click";

using DialLockRow = kit::DialLockRow;

std::span<const DialLockRow> dialLocks();
const DialLockRow* dialLockOf(const char* view);  // nullptr when the view has none

// Dials 1 to 4 in order, as each must show; empty for a view with no dial lock.
std::span<const int> lockAnswer(const char* view);

}  // namespace wm::levels::level09
