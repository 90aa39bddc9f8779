// The clips that belong to one of level 1's rooms alone: doors, gates, the street lamp, the final
// door and the rooms' text boxes. Each bindX fetches its clip, stops it and binds its steps; the
// steps carry the game's own names.
#pragma once

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

// "main2": the door to "main3", opened by the key used in "zoom16"; the street lamp, a drop target.
void bindMain2Door(GameMc1& game);
void main2_door_startfun1(GameMc1& game);
void main2_door_stopfun2(GameMc1& game);
void bindStreetLamp(GameMc1& game);
void fmain2_streetlamp_startfun1(GameMc1& game);
void fmain2_streetlamp_stopfun2(GameMc1& game);

// "main4": the gate to "main6", opened by the knife used in "zoom31".
void bindMain4Gate(GameMc1& game);
void Gatemc_door_starffun(GameMc1& game);
void Gatemc_door_starffun2(GameMc1& game);

// "main7": the doors to "main8" and "main9", one click each.
void bindMain7Doors(GameMc1& game);
void fmain7_BDoor1starfun1(GameMc1& game);
void fmain7_BDoor1_clickfun(GameMc1& game);
void fmain7_BDoor1stopfun1(GameMc1& game);
void fmain7_BDoor2starfun1(GameMc1& game);
void fmain7_BDoor2_clickfun(GameMc1& game);
void fmain7_BDoor2stopfun1(GameMc1& game);

// "main10": the gate to "main11", opened by the key used in "zoom51".
void bindMain10Gate(GameMc1& game);
void Fmain10Gatemc_doorstarffun(GameMc1& game);
void Fmain10Gatemc_doorstarffun2(GameMc1& game);

// "main12": the two doors the hammer opens, and the final door before "zoom64".
void showMain12Doors(GameMc1& game);
void bindFinalDoor(GameMc1& game);
void fmain12_finaldoorcallfun1(GameMc1& game);
void fmain12_finaldoorcallfun2(GameMc1& game);

// Text boxes of "main4" and "main8": shown on every entry until closed once.
void bindTextBoxes(GameMc1& game, const char* room);  // Boytext of main4, firsttextbox3 of main8

}  // namespace wm::levels::level01
