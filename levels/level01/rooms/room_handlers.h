// Scene handlers of level 1's room views. The kit has recorded the resume point when they run.
#pragma once

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

void main1Handler(GameMc1& game);
void main2Handler(GameMc1& game);
void main3Handler(GameMc1& game);
void main4Handler(GameMc1& game);
void main5Handler(GameMc1& game);
void main6Handler(GameMc1& game);
void main7Handler(GameMc1& game);
void main8Handler(GameMc1& game);
void main9Handler(GameMc1& game);
void main10Handler(GameMc1& game);
void main11Handler(GameMc1& game);
void main12Handler(GameMc1& game);

}  // namespace wm::levels::level01
