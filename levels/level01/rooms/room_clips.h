// The clips that belong to one of level 1's rooms alone: doors, gates, the street lamp, the final
// door and the rooms' text boxes. Each bindX fetches its clip, stops it and binds its steps; the
// steps carry the game's own names.
#pragma once

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

// The doors and gates (doors.cpp): of "main2" to "main3", opened by the key used in "zoom16"; of
// "main4" and "main10", opened in "zoom31" and "zoom51"; of "main7", one click each; of "main12",
// opened by the hammer.
void bindDoors(GameMc1& game, const char* room);

// "main2": the street lamp, a drop target.
void bindStreetLamp(GameMc1& game);
void fmain2_streetlamp_startfun1(GameMc1& game);
void fmain2_streetlamp_stopfun2(GameMc1& game);

// "main12": the final door before "zoom64".
void bindFinalDoor(GameMc1& game);
void fmain12_finaldoorcallfun1(GameMc1& game);
void fmain12_finaldoorcallfun2(GameMc1& game);

// Text boxes of "main4" and "main8": shown on every entry until closed once.
void bindTextBoxes(GameMc1& game, const char* room);  // Boytext of main4, firsttextbox3 of main8

}  // namespace wm::levels::level01
