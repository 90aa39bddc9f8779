// The part every room handler of level 1 shares: hotspots as buttons, the pictures of taken items
// hidden, and the close views' clips that stand in the room bound as in their close views.
#pragma once

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

struct RoomRow;

void enterRoom(GameMc1& game, const RoomRow& room);

}  // namespace wm::levels::level01
