// The close views "zoom1" to "zoom28" with steps of their own; the rest are rows of
// views_1_table.cpp.
#pragma once

#include <span>

#include "kit/scene/clue_views.h"

namespace wm::levels {
class GameMc3;
}

namespace wm::levels::level03 {

void zoom4Handler(GameMc3& g);   // the door of "main1": the chisel, then the stone
void zoom8Handler(GameMc3& g);   // the door of "main2": the oil can, then the lever
void zoom16Handler(GameMc3& g);  // the ten-tile swap, its hint and skip buttons
void zoom19Handler(GameMc3& g);  // the lift and its message panel

std::span<const kit::ClueView> clueViewRows1();  // the views that record a clue on entry

}  // namespace wm::levels::level03
