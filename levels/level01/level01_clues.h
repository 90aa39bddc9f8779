// What level 1's clues show, in words made from its tables: the codes of its dial locks, the
// presses of the counter, the orders of its puzzles.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level01 {

std::span<const kit::ClueNeed> clueNeeds();
// The view a clue names a lock or puzzle of this view by: the view itself, or, for an item's
// close-up, the room view where that item is taken, as a room's clues name their locks.
const char* cluesNameViewBy(const char* view);
// Its locks that do not answer before their clue was seen: each dial lock with a clue and the
// counter of "zoom9", in their close views and in the rooms that show (and arm) them.
std::span<const kit::WaitNeed> waitNeeds();

}  // namespace wm::levels::level01
