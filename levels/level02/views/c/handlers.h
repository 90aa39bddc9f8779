// The scene handlers of the close views "zoom45" to "zoom67", listed by viewScenesC(), and the
// callbacks of their clips that have names of their own. Each is in the file of its concept.
#pragma once

#include "levels/level02/scenes/scene_table.h"

namespace wm::levels::level02 {

// Views read from tables, given their label: dial locks that hand out what lay behind them
// (lock_views.cpp), drop targets and click-to-open clips (opened_views.cpp).
kit::ViewHandler<GameMc2> enterLockViewC, enterOpenedViewC;

// zoom46: the floppy disk and the seven-dial lock behind it (floppy_lock.cpp); zoom56 and zoom60:
// the evidence benches (evidence_benches.cpp); zoom45: the step-dial panel (step_dial_view.cpp);
// zoom59: the tile swap (tile_swap_view.cpp); zoom61: the way out (escape.cpp).
kit::SceneHandler<GameMc2> zoom46Handler, zoom56Handler, zoom60Handler, zoom45Handler, zoom59Handler, zoom61Handler;
kit::ClipBinder<GameMc2> puzz60a3, puzz60click;  // the benches' clips
kit::SceneHandler<GameMc2> backToMain2;           // "zoom62" to "zoom67", which no hotspot leads to (escape.cpp)

}  // namespace wm::levels::level02
