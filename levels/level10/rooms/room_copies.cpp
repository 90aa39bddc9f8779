// What each room view shows of its close views: the copies of their clips, set from the flags.
#include "levels/level10/rooms/room_copies.h"

namespace wm::levels::level10 {

namespace {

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

// A row lists its steps in the order play goes through them. puzz23 has the most: copperwire_hit
// puts it at "a2", tape_hit at "a3", cutter_hit at "a4", and puzzlesolved16 on its last frame.
// puzz15 names a label for both of its steps, while puzz20 ends with copyAtLast, as its last frame
// is the one with the CD in.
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

// puzz38 has four places, "i1" to "i4", and placeCount matches the four diamonds that puzz30,
// puzz33, puzz34 and puzz37 give up in the rows above it. Their flags start with "diamond_hit";
// placeFlagFrom is not set here, so the kit's default gives the first number.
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

// puzz40 has no steps of its own: what changes is its four levers. Their flags are numbered on
// from placeFlagFrom, so "l1" goes with puzzlesolved23 and "l4" with puzzlesolved26 (23 + 4 - 1),
// and a pulled one stands on frame 3. The next number, puzzlesolved27, belongs to puzz41, so a
// higher placeCount would read another view's flag.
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

}  // namespace

// The room is given by its number, 4 for "main4". The span returned looks into one of the
// constexpr tables above; these last as long as the program, so a caller may keep it, and nothing
// is copied.
std::span<const kit::RoomCopy> roomCopies(int room) {
    switch (room) {
        case 1: return kCopies1;
        case 2: return kCopies2;
        case 4: return kCopies4;
        case 5: return kCopies5;
        // Rooms 3 and 6 end here, and so does a number that is no room. The empty span makes a
        // loop over the copies do nothing, so callers need not check the number first. A new table
        // needs its own case above, or its room stays without copies.
        default: return {};
    }
}

}  // namespace wm::levels::level10
