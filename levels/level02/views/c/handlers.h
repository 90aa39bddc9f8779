// The handlers of "zoom45" to "zoom67" with steps of their own, listed by viewScenesC() beside the
// views read from rows (views_c_rows.cpp). Each is in the file of its concept.
#pragma once

#include "levels/level02/scenes/scene_table.h"

namespace wm::levels::level02 {

// zoom56 and zoom60: the evidence benches (evidence_benches.cpp); zoom61: the way out (escape.cpp).
kit::SceneHandler<GameMc2> zoom56Handler, zoom60Handler, zoom61Handler;

}  // namespace wm::levels::level02
