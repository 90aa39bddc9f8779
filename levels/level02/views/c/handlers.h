// The scene handlers of the close views "zoom45" to "zoom67", listed by viewScenesC(), and the
// callbacks of their clips that have names of their own. Each is in the file of its concept.
#pragma once

#include <string>

#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02 {

// Views read from tables, given their label: dial locks that hand out what lay behind them
// (lock_views.cpp), drop targets and click-to-open clips (opened_views.cpp)
void enterLockViewC(GameMc2& g, const char* view);
void enterOpenedViewC(GameMc2& g, const char* view);

// The floppy disk and the seven-dial lock behind it (floppy_lock.cpp)
void zoom46Handler(GameMc2& g);

// The evidence benches (evidence_benches.cpp)
void zoom56Handler(GameMc2& g);
void zoom60Handler(GameMc2& g);
void puzz60a3(GameMc2& g, const rt::ClipPtr& clip);
void puzz60click(GameMc2& g, const rt::ClipPtr& clip);

// The step-dial panel (step_dial_view.cpp)
void zoom45Handler(GameMc2& g);

// The tile swap (tile_swap_view.cpp)
void zoom59Handler(GameMc2& g);

// The way out, and the labels no hotspot leads to (escape.cpp)
void zoom61Handler(GameMc2& g);
void backToMain2(GameMc2& g);  // "zoom62" to "zoom67"

}  // namespace wm::levels::level02
