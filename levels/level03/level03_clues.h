// What level 3's clues show, in words made from its tables: the codes of its dial and code locks,
// the goals of its tile puzzles and rings, and its hint pages.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level03 {

std::span<const kit::ClueNeed> clueNeeds();

}  // namespace wm::levels::level03
