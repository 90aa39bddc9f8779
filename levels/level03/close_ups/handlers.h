// The item close-ups "iner1" to "iner18" with steps of their own; the rest are rows of
// close_ups_table.cpp.
#pragma once

namespace wm::levels {
class GameMc3;
}

namespace wm::levels::level03 {

void iner4Handler(GameMc3& g);   // the pamphlet's six pages
void iner8Handler(GameMc3& g);   // the toy machine's three buttons
void iner10Handler(GameMc3& g);  // the cassette player
void iner12Handler(GameMc3& g);  // the bill machine
void iner14Handler(GameMc3& g);  // the toy machine's one button
void iner18Handler(GameMc3& g);  // the weighing scale

}  // namespace wm::levels::level03
