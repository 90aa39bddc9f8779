// Level 10's own steps that its rows of the kit's engines name: puzzles armed while a clip waits,
// and what a clip's end does besides handing out.
#pragma once

#include "kit/scene/stateful_views.h"

namespace wm::levels::level10 {

void armArrowDial15(kit::GameMc& g, const rt::ClipPtr& clip);   // zoom15's end: the arrow dial
void armTaps17(kit::GameMc& g, const rt::ClipPtr& clip);        // zoom17's end: the ten tap buttons
void armLights21(kit::GameMc& g, const rt::ClipPtr& clip);      // zoom21: the sixteen lights
void armPairs30(kit::GameMc& g, const rt::ClipPtr& clip);       // zoom30: the pair buttons, once its gates hold
void armGlass46(kit::GameMc& g, const rt::ClipPtr& clip);       // zoom46: the glass and its buttons
void startSlide52(kit::GameMc& g, const rt::ClipPtr& clip);     // zoom52's stop: the slide

}  // namespace wm::levels::level10
