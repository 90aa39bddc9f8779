// The clips of level 6 that show a lock's or a puzzle's clue, with the words they show.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level06 {

std::span<const kit::ClueNeed> clueNeeds();

}  // namespace wm::levels::level06
