// The clips of "zoom29" to "zoom60" with steps of their own, bound by their views' rows
// (views_b_table.cpp) and by the room copies that run the same steps.
#pragma once

#include "kit/scene/scene_table.h"

namespace wm::levels {
class GameMc3;
}

namespace wm::levels::level03 {

kit::ClipBinder<GameMc3> bindMachine37;   // the wired machine: wire, switch, then chains and rings
kit::ClipBinder<GameMc3> bindButtons48;   // four buttons
kit::ClipBinder<GameMc3> bindCoinSlot52;  // the coin slot
kit::ClipBinder<GameMc3> bindFolders59;   // the last lock and the three folders behind it

}  // namespace wm::levels::level03
