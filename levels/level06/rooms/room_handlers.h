// The handlers of level 6's six room views.
#pragma once

namespace wm::levels {
class GameMc6;
}

namespace wm::levels::level06 {

void main1Handler(GameMc6& g);  // the garage and its chain: stone, car, door, jack
void enterRoom(GameMc6& g, const char* label);  // main2, main3, main5, main6
void main4Handler(GameMc6& g);                  // and puzz53's spanners

}  // namespace wm::levels::level06
