// The words of level 11's clue clips: each lock's code, the keypad's code and the boards' goals
// where a view or a hint page shows them, made from the lock, keypad and board tables.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level11 {

std::span<const kit::ClueNeed> clueNeeds();

}  // namespace wm::levels::level11
