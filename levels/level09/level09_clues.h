// The words of level 9's clue clips: the two dial locks' codes where a view shows them, made from
// the lock rows.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level09 {

std::span<const kit::ClueNeed> clueNeeds();

}  // namespace wm::levels::level09
