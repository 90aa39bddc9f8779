// The last chain of room 5 before the way out: the tile swap, the slide, and the locks whose clue
// is the visit of other views. The drop targets and the spanner's clip are rows of stateful_views.cpp.
#include "kit/scene/clip_steps.h"
#include "levels/level10/common/lock_views.h"
#include "levels/level10/common/own_steps.h"
#include "levels/level10/game_mc10.h"
#include "levels/level10/views/c/handlers.h"

namespace wm::levels::level10 {

void zoom51Handler(GameMc10& g) { g.puzzles.swap51.bind(g.child("puzz51")); }

// midpuzz52, after the kit's stop and input back
void startSlide52(kit::GameMc& g, const rt::ClipPtr& clip) { static_cast<GameMc10&>(g).puzzles.slide52.start(clip); }

void enterLockAndLookC(GameMc10& g, const char* view) {
    enterStatefulViewC(g, view);
    enterLookView(g, view);
}

}  // namespace wm::levels::level10
