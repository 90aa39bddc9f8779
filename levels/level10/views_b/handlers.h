// The scene handlers of "zoom16" to "zoom33", listed by viewScenesB().
#pragma once

#include "runtime/display/clip.h"

namespace wm::kit {
class GameMc;
}

namespace wm::levels {
class GameMc10;
}

namespace wm::levels::level10 {

void enterStatefulViewB(GameMc10& g, const char* view);  // the views that are rows of a table
void enterVisitView(GameMc10& g, const char* view);      // looking is all: a flag is set
void zoom16Handler(GameMc10& g);  // the slot-filling puzzle
void zoom18Handler(GameMc10& g);  // the five tap buttons

// Own steps of the rows: zoom17's ten tap buttons at its end, zoom21's sixteen lights and zoom30's
// pair buttons armed while unsolved.
void armTaps17(kit::GameMc& g, const rt::ClipPtr& clip);
void armLights21(kit::GameMc& g, const rt::ClipPtr& clip);
void armPairs30(kit::GameMc& g, const rt::ClipPtr& clip);

}  // namespace wm::levels::level10
