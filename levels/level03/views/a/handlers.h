// The clips of "zoom1" to "zoom28" with steps of their own, bound by their views' rows
// (views_a_table.cpp).
#pragma once

#include "kit/scene/scene_table.h"

namespace wm::levels {
class GameMc3;
}

namespace wm::levels::level03 {

kit::ClipBinder<GameMc3> bindLift19;  // the lift and its message panel

}  // namespace wm::levels::level03
