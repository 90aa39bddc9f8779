// Label tables that a whole family of levels binds alike.
#pragma once

#include <span>

#include "kit/tables/level_tables.h"

namespace wm::kit {

// Family B's levels (2, 6, 10) bind one list, in this order, with no gap: the screens, rooms
// main1 to main12, close views zoom1 to zoom67, item close-ups iner1 to iner11, "cong".
std::span<const LabelRange> familyBLabels();

}  // namespace wm::kit
