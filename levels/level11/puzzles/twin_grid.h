// The twin-piece grid of "zoom59": the button dropped on the box (a drop rule) lets a tap open it
// on two mazes; a selector picks a pair, the direction buttons move both of its pieces; the eight
// pieces on their goal cells play the solved animation, which ends on the key.
#pragma once

namespace wm::levels {
class GameMc11;
}

namespace wm::levels::level11 {

void zoom59Handler(GameMc11& g);

}  // namespace wm::levels::level11
