// What level 3's clues show, in words made from its tables: the codes of its dial and code locks,
// the goals of its tile puzzles and rings, and its hint pages.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level03 {

std::span<const kit::ClueNeed> clueNeeds();
// Its dial and code locks that wait for a clue or their items before they answer, in their close
// views; and their room copies, whose dials only turn (the room arms no confirm button).
std::span<const kit::WaitNeed> waitNeeds();

}  // namespace wm::levels::level03
