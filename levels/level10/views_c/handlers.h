// The scene handlers of "zoom34" to "zoom67", listed by viewScenesC().
#pragma once

namespace wm::levels {
class GameMc10;
}

namespace wm::levels::level10 {

void enterStatefulViewC(GameMc10& g, const char* view);  // dial locks, drop targets, pick-ups
void zoom34Handler(GameMc10& g);  // the counters, then the two colour buttons
void zoom37Handler(GameMc10& g);  // the nine-dial lock and its hint
void zoom39Handler(GameMc10& g);  // the door's key
void zoom40Handler(GameMc10& g);  // the four levers
void zoom41Handler(GameMc10& g);  // the lock the levers are the clue of
void zoom44Handler(GameMc10& g);  // looking closer inside zoom43 is a clue
void zoom51Handler(GameMc10& g);  // the sixteen-tile swap
void zoom54Handler(GameMc10& g);  // looking is half the clue of zoom55
void zoom55Handler(GameMc10& g);  // the knife's lock
void backArrowOnlyC(GameMc10& g, const char* view);  // zoom57 to zoom67

}  // namespace wm::levels::level10
