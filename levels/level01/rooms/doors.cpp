// The doors and gates of level 1's rooms.
#include "kit/scene/doors.h"
#include "levels/level01/game_mc1.h"
#include "levels/level01/rooms/room_clips.h"
#include "levels/level01/tables/sounds.h"

namespace wm::levels::level01 {

namespace {

// The game's callbacks: main2_door_startfun1 and main2_door_stopfun2, Gatemc_door_starffun and
// Gatemc_door_starffun2, fmain7_BDoor<n>starfun1, fmain7_BDoor<n>_clickfun and
// fmain7_BDoor<n>stopfun1, Fmain10Gatemc_doorstarffun and Fmain10Gatemc_doorstarffun2.
constexpr kit::Door kDoors[] = {
    // the key used in "zoom16" opens it once, with its sound, while the player watches
    {.room = "main2", .clip = "main2_door", .openedFlag = "main2_door_open", .shutHotspot = "zoom16",
     .openHotspot = "main3", .trigger = "i18_Hit", .locksInput = true, .sound = kDoorOpen},
    // the gates open in their close views ("zoom31", "zoom51"), which send the player back here
    {.room = "main4", .clip = "Gatemc/Gatemc_door", .openedFlag = "i22_Hit", .shutHotspot = "zoom31",
     .openHotspot = "main6", .unlocksWhenOpen = false},
    {.room = "main10", .clip = "Fmain10Gatemc_door", .openedFlag = "i34_Hit", .shutHotspot = "zoom51",
     .openHotspot = "main11", .unlocksWhenOpen = false},
    // one click opens each, with no animation and no input lock, and it stays open
    {.room = "main7", .clip = "fmain7_BDoor1", .openedFlag = "fmain7_BDoor1_open1", .openFrame = 2,
     .openHotspot = "main8", .opensOnClick = true, .sound = kDoorOpen, .unlocksWhenOpen = false},
    {.room = "main7", .clip = "fmain7_BDoor2", .openedFlag = "fmain7_BDoor2_open1", .openFrame = 2,
     .openHotspot = "main9", .opensOnClick = true, .sound = kDoorOpen, .unlocksWhenOpen = false},
    // the two doors the hammer opens in "zoom65" and "zoom67"
    {.room = "main12", .clip = "Bgmain12_door1", .openedFlag = "i31_Hit", .unlocksWhenOpen = false},
    {.room = "main12", .clip = "Bgmain12_door2", .openedFlag = "i31_Hit2", .unlocksWhenOpen = false},
};

constexpr kit::Doors kSet{.rows = kDoors};

}  // namespace

void bindDoors(GameMc1& game, const char* room) { kit::enterDoors(game, kSet, room); }

}  // namespace wm::levels::level01
