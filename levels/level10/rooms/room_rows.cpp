// What each room view shows: its hotspots, the copies of its close views' clips, set from the
// flags, and its doors.
#include "levels/level10/rooms/room_rows.h"

namespace wm::levels::level10 {

namespace {

using Names = const char* const[];

// The ways between rooms the art leaves open are ours ("bmain1", "dmain3", "main2", "main4",
// the doors' "main3" and "main5"): docs/level10-route.md gives the route they make. Room 3's
// "main4" shows once zoom25 has been looked at.
constexpr Names kHot1 = {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6"};
// "main3" is left out because door2 in kDoors has it as its open hotspot, tied to puzzlesolved17;
// listed here too, it would come under two rules. door2 names no shut hotspot, so "zoom24" stays
// an ordinary entry whether the door is open or not.
constexpr Names kHot2 = {"zoom8",  "zoom9",  "zoom10", "zoom11", "zoom12", "zoom13", "zoom14", "zoom15", "zoom16",
                         "zoom17", "zoom18", "zoom19", "zoom20", "zoom21", "zoom22", "zoom23", "zoom24", "bmain1"};
// No row of kDoors belongs to "main3", so both ways out of the room have to stand in this list.
constexpr Names kHot3 = {"zoom25", "main2", "main4"};
// "zoom39" and "main5" are missing on purpose: door3 in kDoors holds them as its shut and open
// hotspots, and claverkey_hit decides between them. Room 1 does the same with "zoom7" and "main2"
// for door1.
constexpr Names kHot4 = {"zoom26", "zoom27", "zoom28", "zoom29", "zoom30", "zoom31", "zoom32",
                         "zoom33", "zoom34", "zoom35", "zoom36", "zoom37", "zoom38", "dmain3"};
// Room 5 has no door row, so its way back, "main4", is listed like a close view. The numbers skip
// "zoom44", which gets no button from this list.
constexpr Names kHot5 = {"zoom40", "zoom41", "zoom42", "zoom43", "zoom45", "zoom46", "zoom47", "zoom48",
                         "zoom49", "zoom50", "zoom51", "zoom52", "zoom53", "zoom54", "zoom55", "zoom56", "main4"};

using kit::copyAtLast;
using kit::copyAtStage;
using kit::CopyPlaces;
using kit::RoomCopy;

// clang-format off
constexpr RoomCopy kCopies1[] = {
    {.clip = "puzz1", .steps = {copyAtLast("puzzlesolved1")},       .itemsTaken = {"greencoin"}},
    {.clip = "puzz2", .steps = {copyAtLast("puzzlesolved46")},      .itemsTaken = {"chipsel"}},
    {.clip = "puzz3", .steps = {copyAtLast("chipsel_hit")}},
    {.clip = "puzz4", .steps = {copyAtLast("puzzlesolved2")},       .itemsTaken = {"redcoin"}},
    {.clip = "puzz5", .goneWhenTaken = "screwdrivermin"},
    {.clip = "puzz6", .steps = {copyAtLast("screwdrivermin_hit")}, .itemsTaken = {"greybox"}},
};

// goneWhenTaken and itemsTaken are for different cases. puzz22 is the pick-up itself and goes once
// the wire is taken, while puzz14 stays in view and loses the tape and the battery, each by its
// own name. In puzz17 the child "arowmark" goes by puzzlesolved11, apart from the two flags that
// move the clip around it.
constexpr RoomCopy kCopies2[] = {
    {.clip = "puzz9",  .steps = {copyAtLast("puzzlesolved5")},  .itemsTaken = {"remote1"}},
    {.clip = "puzz10", .steps = {copyAtLast("puzzlesolved49")}, .itemsTaken = {"batteries"}},
    {.clip = "puzz11", .steps = {copyAtLast("fullremote_hit")}},
    {.clip = "puzz12", .steps = {copyAtLast("puzzlesolved6")},  .itemsTaken = {"redbook"}},
    {.clip = "puzz13", .steps = {copyAtLast("puzzlesolved7")},  .itemsTaken = {"greykey"}},
    {.clip = "puzz14", .steps = {copyAtLast("greykey_hit")},    .itemsTaken = {"tape", "battery"}},
    {.clip = "puzz15", .steps = {copyAtStage("puzzlesolved8", "a2"), copyAtStage("battery_hit", "a3")},
     .stoppedChild = "arrow1"},
    {.clip = "puzz16", .steps = {copyAtLast("puzzlesolved64")}, .itemsTaken = {"remote2"}},
    {.clip = "puzz17", .steps = {copyAtStage("remote_hit1", "a2"), copyAtLast("puzzlesolved10")},
     .stoppedChild = "arowmark", .childLastWhen = "puzzlesolved11"},
    {.clip = "puzz18", .steps = {copyAtLast("puzzlesolved12")}},
    {.clip = "puzz19", .steps = {copyAtLast("puzzlesolved13")}, .itemsTaken = {"cd"}},
    {.clip = "puzz20", .steps = {copyAtStage("puzzlesolved14", "a2"), copyAtLast("cd_hit")}},
    {.clip = "puzz21", .steps = {copyAtLast("puzzlesolved15")}, .itemsTaken = {"cutter"}},
    {.clip = "puzz22", .goneWhenTaken = "wire"},
    {.clip = "puzz23", .steps = {copyAtStage("copperwire_hit", "a2"), copyAtStage("tape_hit", "a3"),
                                 copyAtStage("cutter_hit", "a4"), copyAtLast("puzzlesolved16")}},
};

// puzz38 is the one row here with both steps and places. The clip's own frame waits for
// puzzlesolved22, while each place goes by its own flag, so with two of the four set, two places
// are filled and the clip has not moved on. The claverkey it then gives up is the item behind
// claverkey_hit, the flag that opens door3.
constexpr RoomCopy kCopies4[] = {
    {.clip = "puzz30", .steps = {copyAtLast("puzzlesolved18")},  .itemsTaken = {"bluediamond"}},
    {.clip = "puzz32", .steps = {copyAtLast("puzzlesolved19")},  .itemsTaken = {"cluepaper1"}},
    {.clip = "puzz33", .steps = {copyAtLast("puzzlesolved20")},  .itemsTaken = {"greendiamond"}},
    {.clip = "puzz34", .steps = {copyAtLast("puzzlesolved456")}, .itemsTaken = {"pinkdiamond"}},
    {.clip = "puzz35", .goneWhenTaken = "walkstick"},
    {.clip = "puzz36", .steps = {copyAtLast("walkstick_hit")},   .itemsTaken = {"cluepaper2"}},
    {.clip = "puzz37", .steps = {copyAtLast("puzzlesolved21")},  .itemsTaken = {"orangediamond"}},
    {.clip = "puzz38", .steps = {copyAtLast("puzzlesolved22")},  .itemsTaken = {"claverkey"},
     .places = CopyPlaces::OpaqueWhenFilled, .placeStem = "i", .placeFlagStem = "diamond_hit", .placeCount = 4},
};

// An item taken from one row often moves another through its name with "_hit" added: the lever
// from puzz42 moves puzz43, the handle from puzz49 moves puzz50, the knife from puzz55 moves
// puzz56. Such a pair of names has to change together. The mobile, numplate, cluepaper3, rope and
// hook move no copy in this room.
constexpr RoomCopy kCopies5[] = {
    {.clip = "puzz40", .places = CopyPlaces::FrameWhenFilled, .placeStem = "l", .placeFlagStem = "puzzlesolved",
     .placeFlagFrom = 23, .placeCount = 4, .placeFrame = 3},
    {.clip = "puzz41", .steps = {copyAtLast("puzzlesolved27")},      .itemsTaken = {"mobile"}},
    {.clip = "puzz42", .steps = {copyAtLast("puzzlesolved28")},      .itemsTaken = {"lever"}},
    {.clip = "puzz43", .steps = {copyAtLast("lever_hit")}},
    {.clip = "puzz45", .steps = {copyAtLast("puzzlesolved29")},      .itemsTaken = {"numplate"}},
    {.clip = "puzz46", .steps = {copyAtLast("puzzlesolved41")},      .itemsTaken = {"screwdriverplus"}},
    {.clip = "puzz47", .steps = {copyAtLast("screwdriverplus_hit")}, .itemsTaken = {"firesymbol"}},
    {.clip = "puzz48", .steps = {copyAtLast("firesymbol_hit")}},
    {.clip = "puzz49", .steps = {copyAtLast("puzzlesolved30")},      .itemsTaken = {"handle"}},
    {.clip = "puzz50", .steps = {copyAtLast("handle_hit")},          .itemsTaken = {"cluepaper3"}},
    {.clip = "puzz51", .steps = {copyAtLast("puzzlesolved40")},      .itemsTaken = {"spanner"}},
    {.clip = "puzz52", .steps = {copyAtStage("spanner_hit", "a2"), copyAtLast("puzzlesolved426")},
     .itemsTaken = {"trianglesymbol", "rope"}},
    {.clip = "puzz53", .steps = {copyAtLast("trianglesymbol_hit")}},
    {.clip = "puzz55", .steps = {copyAtLast("puzzlesolved31")},      .itemsTaken = {"knife"}},
    {.clip = "puzz56", .steps = {copyAtLast("knife_hit")},           .itemsTaken = {"hook"}},
};
// clang-format on

// startdoor1/stopdoor1, startdoor2/stopdoor2, startdoor3/stopdoor3: none opens in the room
// view; each stands open once its close view has opened it.
constexpr kit::Door kDoors[] = {
    {.room = "main1", .clip = "door1", .openedFlag = "puzzlesolved47", .shutHotspot = "zoom7", .openHotspot = "main2"},
    {.room = "main2", .clip = "door2", .openedFlag = "puzzlesolved17", .openFrame = 2, .openHotspot = "main3"},
    {.room = "main4", .clip = "door3", .openedFlag = "claverkey_hit", .shutHotspot = "zoom39", .openHotspot = "main5"},
};

}  // namespace

std::span<const RoomRow> roomRows() {
    // static keeps the rows alive after the return; without it the span handed back would point at
    // an array that is gone. The row of "main3" stops after its hotspots, so its copies take the
    // member's default, an empty span.
    static constexpr RoomRow kRooms[] = {
        {"main1", kHot1, kCopies1}, {"main2", kHot2, kCopies2}, {"main3", kHot3},
        {"main4", kHot4, kCopies4}, {"main5", kHot5, kCopies5},
    };
    return kRooms;
}

// One set serves the three rooms that have a door, as each row names its own room. For door1,
// "zoom7" is the hotspot until puzzlesolved47 is set, and "main2" after that. door2 is the only
// row to give an openFrame, so the other two take the kit's default.
const kit::Doors& roomDoors() {
    // rows only points at kDoors, and the set itself is static so that the reference returned
    // stays valid. The two switches hold for the whole set, not for a single door.
    static constexpr kit::Doors kDoorSet{.rows = kDoors, .wholeButtons = true, .rewinds = true};
    return kDoorSet;
}

}  // namespace wm::levels::level10
