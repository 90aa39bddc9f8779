// The scene handlers of "zoom34" to "zoom67", listed by viewScenesC().
#pragma once

namespace wm::levels {
class GameMc10;
}

namespace wm::levels::level10 {

void enterStatefulViewC(GameMc10& g, const char* view);  // dial locks, drop targets, pick-ups, clues
void zoom34Handler(GameMc10& g);  // the counters, then the two colour buttons
void zoom37Handler(GameMc10& g);  // the nine-dial lock and its hint
void zoom39Handler(GameMc10& g);  // the door's key
void zoom40Handler(GameMc10& g);  // the four levers

}  // namespace wm::levels::level10
