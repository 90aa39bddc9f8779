// Scene handlers of level 1's item close-ups "iner1" to "iner13", opened by pressing their item in
// the bar, and of "zoom64", the final gate, whose last frame is the level's escape.
#pragma once

#include "levels/level01/scenes/scene_table.h"

namespace wm::levels::level01 {

// Item close-ups record no resume point and keep the back target of the scene they opened from.
// Those read from tables are in opened_items.h. The magazine of "iner2" (magazine.cpp), the box
// with a button of "iner13" (button_box.cpp) and the final gate of "zoom64" (final_gate.cpp).
kit::SceneHandler<GameMc1> iner2Handler, iner13Handler, zoom64Handler;

}  // namespace wm::levels::level01
