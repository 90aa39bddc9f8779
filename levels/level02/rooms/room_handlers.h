// The scene handlers of level 2's room views and item close-ups, listed by roomScenes().
#pragma once

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02 {

void main1Handler(GameMc2& g);
void main2Handler(GameMc2& g);
void main3Handler(GameMc2& g);
void main4Handler(GameMc2& g);
void main5Handler(GameMc2& g);
void main6Handler(GameMc2& g);
void resumePointOnly(GameMc2& g);  // "main7" to "main12": the kit has recorded it already

// Item close-ups. Those that only record that the item was looked at, given the label
// (iner1, iner2, iner3, iner5, iner6, iner9, iner11):
void enterLookedAt(GameMc2& g, const char* label);
// Those with a clip of their own:
void iner4Handler(GameMc2& g);   // wood box
void iner7Handler(GameMc2& g);   // file
void iner8Handler(GameMc2& g);   // book
void iner10Handler(GameMc2& g);  // cash and its four notes

}  // namespace wm::levels::level02
