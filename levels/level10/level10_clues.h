// The words of level 10's clue clips: each lock's code and each puzzle's order where a view shows
// it, made from the lock and puzzle tables.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level10 {

std::span<const kit::ClueNeed> clueNeeds();

}  // namespace wm::levels::level10
