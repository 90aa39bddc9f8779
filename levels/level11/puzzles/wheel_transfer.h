// The wheel transfer of "zoom52": the symbol dropped on the cover (a drop rule) shows three wheels
// with a turn button each and two transfer buttons; the middle wheel filled, the level goes back to
// "main5", which offers the wheel.
#pragma once

namespace wm::levels {
class GameMc11;
}

namespace wm::levels::level11 {

void zoom52Handler(GameMc11& g);

}  // namespace wm::levels::level11
