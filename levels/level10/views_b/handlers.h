// The scene handlers of "zoom16" to "zoom33", listed by viewScenesB().
#pragma once

namespace wm::levels {
class GameMc10;
}

namespace wm::levels::level10 {

void enterStatefulViewB(GameMc10& g, const char* view);  // dial locks and the wire
void enterVisitView(GameMc10& g, const char* view);      // looking is all: a flag is set
void zoom16Handler(GameMc10& g);  // the slot-filling puzzle
void zoom17Handler(GameMc10& g);  // the remote's place, the on button, the ten tap buttons
void zoom18Handler(GameMc10& g);  // the five tap buttons
void zoom20Handler(GameMc10& g);  // the box that takes the CD
void zoom21Handler(GameMc10& g);  // the light sequence
void zoom23Handler(GameMc10& g);  // the repair
void zoom24Handler(GameMc10& g);  // the door's eight-dial lock
void zoom30Handler(GameMc10& g);  // the pair-light panel

}  // namespace wm::levels::level10
