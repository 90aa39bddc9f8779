// Two puzzles of level 11's own, listed in the puzzles' scene group (hex_and_slides.cpp).
// The wheel transfer of "zoom52" (wheel_transfer.cpp): the symbol dropped on the cover (a drop
// rule) shows three wheels with a turn button each and two transfer buttons; the middle wheel
// filled, the level goes back to "main5", which offers the wheel.
// The twin-piece grid of "zoom59" (twin_grid.cpp): the button dropped on the box (a drop rule)
// lets a tap open it on two mazes; a selector picks a pair, the direction buttons move both of its
// pieces; the eight pieces on their goal cells play the solved animation, which ends on the key.
#pragma once

#include "levels/level11/scenes/scene_table.h"

namespace wm::levels::level11 {

kit::SceneHandler<GameMc11> zoom52Handler, zoom59Handler;

}  // namespace wm::levels::level11
