// What level 1's clues show, in words made from its tables: the codes of its dial locks, the
// presses of the counter, the orders of its puzzles.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level01 {

std::span<const kit::ClueNeed> clueNeeds();

}  // namespace wm::levels::level01
