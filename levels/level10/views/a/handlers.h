// The scene handlers of "zoom1" to "zoom15", listed by viewScenesA().
#pragma once

namespace wm::levels {
class GameMc10;
}

namespace wm::levels::level10 {

void enterStatefulViewA(GameMc10& g, const char* view);  // the views that are rows of a table
void zoom2Handler(GameMc10& g);   // the twelve-tile ring
void zoom9Handler(GameMc10& g);   // the two tap buttons

}  // namespace wm::levels::level10
