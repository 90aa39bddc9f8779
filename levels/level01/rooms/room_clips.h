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

// The rooms' own steps: "main2"'s street lamp, a drop target; "main4"'s way to "main7"; "main12"'s
// final door before "zoom64".
void bindStreetLamp(GameMc1& game);
void openWayToMain7(GameMc1& game);
void bindFinalDoor(GameMc1& game);

// Text boxes of "main4" and "main8": shown on every entry until closed once.
void bindTextBoxes(GameMc1& game, const char* room);  // Boytext of main4, firsttextbox3 of main8

}  // namespace wm::levels::level01
