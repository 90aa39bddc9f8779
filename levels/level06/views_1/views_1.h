// The close views "zoom1" to "zoom32": pick-ups, clips opened by drops, clicks and dial locks,
// the car's stages, two text boxes, and the puzzles of zoom15, zoom16, zoom20, zoom30 and zoom32.
#pragma once

namespace wm::levels {
class GameMc6;
}

namespace wm::levels::level06 {

void bindColourCounter(GameMc6& g);  // puzz15
void bindLogicGates(GameMc6& g);     // puzz16
void bindWires(GameMc6& g);          // puzz19
void bindLeverTaps(GameMc6& g);      // puzz20
void bindBatteriesBox(GameMc6& g);   // puzz25 and its text box pop1
void bindCarBox(GameMc6& g);         // pop2 of zoom7
void bindKeypad(GameMc6& g);         // puzz32
// main2's copy of zoom12's clip, and main3's of zoom37's lock.
void bindRoomCopies1(GameMc6& g, const char* room);

}  // namespace wm::levels::level06
