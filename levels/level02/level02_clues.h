// What level 2's clues show, in words made from its lock table: the code of each dial lock.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level02 {

std::span<const kit::ClueNeed> clueNeeds();

}  // namespace wm::levels::level02
