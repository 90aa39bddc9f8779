// The handlers of level 6's six room views.
#pragma once

namespace wm::levels {
class GameMc6;
}

namespace wm::levels::level06 {

void main1Handler(GameMc6& g);  // the garage and its chain: stone, car, door, jack
void main2Handler(GameMc6& g);
void main3Handler(GameMc6& g);
void main4Handler(GameMc6& g);
void main5Handler(GameMc6& g);
void main6Handler(GameMc6& g);

}  // namespace wm::levels::level06
