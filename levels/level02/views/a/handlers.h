// The handlers of "zoom1" to "zoom22" with steps of their own, listed by viewScenesA() beside the
// views read from rows (views_a_rows.cpp). Each view's callbacks live in the file of its concept.
#pragma once

#include "levels/level02/scenes/scene_table.h"

namespace wm::levels::level02 {

kit::SceneHandler<GameMc2> zoom1Handler, zoom7Handler, zoom19Handler;

}  // namespace wm::levels::level02
