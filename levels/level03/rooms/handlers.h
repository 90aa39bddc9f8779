// The room views' own pieces: doors, the lift, the cabinets, the puzzle boards, the text boxes and
// the escape by rope.
#pragma once

namespace wm::levels {
class GameMc3;
}

namespace wm::levels::level03 {

void enterRoom(GameMc3& g, const char* room);  // its row of room_table.cpp and its room shows

void enterCabinets(GameMc3& g);                      // m4door1 .. m4door11, and the machine m4zoom37
void showMain5Pieces(GameMc3& g);                    // the slide, the buttons, the coin slot, zoom59
void enterTextBox(GameMc3& g, const char* room);     // pop1, pop2, pop3
void enterRope(GameMc3& g);                          // main7: the escape

}  // namespace wm::levels::level03
