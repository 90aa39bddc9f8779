// The scene handlers of "zoom16" to "zoom33", listed by viewScenesB().
#pragma once

namespace wm::levels {
class GameMc10;
}

namespace wm::levels::level10 {

void enterStatefulViewB(GameMc10& g, const char* view);  // the views that are rows of a table
void zoom16Handler(GameMc10& g);  // the slot-filling puzzle
void zoom18Handler(GameMc10& g);  // the five tap buttons

}  // namespace wm::levels::level10
