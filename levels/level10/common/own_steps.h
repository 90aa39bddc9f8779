// Level 10's own steps that its rows of the kit's engines name: puzzles armed while a clip waits,
// and what a clip's end does besides handing out; and the handlers of views C's own (views/c).
#pragma once

#include "kit/scene/scene_table.h"
#include "kit/scene/stateful_views.h"

namespace wm::levels {
class GameMc10;
}

namespace wm::levels::level10 {

void armArrowDial15(kit::GameMc& g, const rt::ClipPtr& clip);   // zoom15's end: the arrow dial
void armTaps17(kit::GameMc& g, const rt::ClipPtr& clip);        // zoom17's end: the ten tap buttons
void armLights21(kit::GameMc& g, const rt::ClipPtr& clip);      // zoom21: the sixteen lights
void armPairs30(kit::GameMc& g, const rt::ClipPtr& clip);       // zoom30: the pair buttons, once its gates hold
void armGlass46(kit::GameMc& g, const rt::ClipPtr& clip);       // zoom46: the glass and its buttons
void startSlide52(kit::GameMc& g, const rt::ClipPtr& clip);     // zoom52's stop: the slide

kit::SceneHandler<GameMc10> zoom34Handler;  // the counters, then the two colour buttons
kit::SceneHandler<GameMc10> zoom37Handler;  // the nine-dial lock and its hint
kit::SceneHandler<GameMc10> zoom39Handler;  // the door's key
kit::SceneHandler<GameMc10> zoom40Handler;  // the four levers
void enterStatefulViewC(GameMc10& g, const char* view);  // dial locks, drop targets, pick-ups, clues

}  // namespace wm::levels::level10
