// The five doors between the bank's rooms. Each is stopped at frame 1 on entering its room, bound
// to its steps, and set from the flags.
#pragma once

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02 {

// "main1": puzz8v to "main2", opened by the key at zoom8; "main2": puzm2 (to "main3") with
// cardpin, cashroom ("main4"), manroom ("main5")
void enterDoors(GameMc2& g, const char* room);
void enterDoorAdoor(GameMc2& g);     // "main3" to "main6", the code at zoom40 and the hand print at zoom41

}  // namespace wm::levels::level02
