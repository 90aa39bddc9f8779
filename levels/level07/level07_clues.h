// The clips of level 7 that show a lock's or a puzzle's clue, and its hint pages, with their words.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level07 {

std::span<const kit::ClueNeed> clueNeeds();

}  // namespace wm::levels::level07
