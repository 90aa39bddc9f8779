// The clips of the item close-ups "iner1" to "iner18" with steps of their own, bound by their
// rows in close_ups_table.cpp.
#pragma once

#include "kit/scene/scene_table.h"

namespace wm::levels {
class GameMc3;
}

namespace wm::levels::level03 {

kit::ClipBinder<GameMc3> bindPamphlet4;      // the pamphlet's six pages
kit::ClipBinder<GameMc3> bindToy8;           // the toy machine's three buttons
kit::ClipBinder<GameMc3> bindPlayer10;       // the cassette player
kit::ClipBinder<GameMc3> bindBillMachine12;  // the bill machine
kit::ClipBinder<GameMc3> bindToy14;          // the toy machine's one button
kit::ClipBinder<GameMc3> bindScale18;        // the weighing scale

}  // namespace wm::levels::level03
