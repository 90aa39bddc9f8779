// The handlers of "zoom23" to "zoom44" with steps of their own, listed by viewScenesB() beside the
// views read from rows (views_b_rows.cpp). Each view's callbacks are in the file of its concept.
#pragma once

#include "levels/level02/scenes/scene_table.h"

namespace wm::levels::level02 {

kit::SceneHandler<GameMc2> zoom28Handler;  // symbol socket (symbol_socket.cpp)
kit::SceneHandler<GameMc2> zoom38Handler;  // the four saving boxes (saving_boxes.cpp)
// card slot, then its code; finger-print reader, then its code (sequence_panels.cpp)
kit::SceneHandler<GameMc2> zoom30Handler, zoom40Handler;

}  // namespace wm::levels::level02
