// The arrows back ("bmain1", "main2", "dmain3") are ours: the design leaves the ways between
// rooms to the art; docs/level02-route.md gives the route they make.
#include "levels/level02/rooms/room_table.h"

#include "levels/level02/tables/puzzles/puzzle_tables.h"

namespace wm::levels::level02 {

namespace {

using Names = const char* const[];

using kit::copyAtFrame;
using kit::copyAtLast;
using kit::copyAtStage;

// zoom2 and zoom8 are left out because they are not children of the level clip: zoom2 lies in the
// copy puzz2, which shows it once solved, and zoom8 lies in the door puzz8v.
constexpr Names kHot1 = {"zoom1", "zoom3", "zoom4", "zoom5", "zoom6", "zoom7"};
// zoom21, zoom30 and zoom42 are also in this room but sit inside its doors, so the door steps make
// them buttons. Listed here, they would be looked up on the level clip instead.
constexpr Names kHot2 = {"zoom9",  "zoom10", "zoom11", "zoom12", "zoom13", "zoom14", "zoom15",
                         "zoom16", "zoom17", "zoom18", "zoom19", "zoom20", "zoom22", "bmain1"};
// zoom40 is missing because it is a child of adoor, and startadoor marks it. zoom41 is a child of
// the level clip itself, so it belongs in this list.
constexpr Names kHot3 = {"zoom23", "zoom24", "zoom25", "zoom26", "zoom27", "zoom28", "zoom29",
                         "zoom31", "zoom32", "zoom33", "zoom34", "zoom35", "zoom36", "zoom37",
                         "zoom38", "zoom39", "zoom41", "main2"};
// Here main2 is an arrow on the level clip. The main2 that leads on from the first room is a child
// of the door puzz8v instead, which is why kHot1 does not name it.
constexpr Names kHot4 = {"zoom43", "zoom44", "zoom45", "zoom46", "zoom47",
                         "zoom48", "zoom49", "zoom50", "zoom51", "main2"};
// Each zoom number here has a copy of the same number in kCopies5, from zoom52 with puzz52 to
// zoom60 with puzz60.
constexpr Names kHot5 = {"zoom52", "zoom53", "zoom54", "zoom55", "zoom56",
                         "zoom57", "zoom58", "zoom59", "zoom60", "main2"};
// This room has no copies, so its row carries an empty span and entering it only marks these two
// buttons.
constexpr Names kHot6 = {"zoom61", "dmain3"};

// clang-format off
constexpr RoomCopy kCopies1[] = {
    {.clip = "puzz1", .steps = {copyAtStage("puzzlesolved1", "a2"), copyAtStage("puzzlesolved2", "a3")}},
    {.clip = "puzz2", .steps = {copyAtFrame("puzzlesolved2", 2)}, .solvedHotspot = "zoom2"},
    {.clip = "puzz3", .steps = {copyAtLast("puzzlesolved3")}, .itemsTaken = {"starcoin1"}},
    {.clip = "puzz4", .steps = {copyAtLast("puzzlesolved4")}},
    {.clip = "puzz5", .steps = {copyAtLast("puzzlesolved5")}, .itemsTaken = {"starcoin2"}},
    {.clip = "puzz6", .steps = {copyAtLast("puzzlesolved50")}, .itemsTaken = {"starcoin3"}},
    {.clip = "puzz7", .steps = {copyAtLast("puzzlesolved7")},
     .places = CopyPlaces::LastFrameWhenFilled, .placeStem = "c", .placeFlagStem = "starcoin_hit", .placeCount = 3},
};

// puzz19 relies on the order of its steps: with puzzlesolved17 and puzzlesolved51 both set, frame
// 2 is shown first and the last frame replaces it. Until either is set, i1 to i4 follow coin_hit1
// to coin_hit4. roomSceneNeeds declares two frames for a copy with a step, so a copy with three,
// like this one, also needs its own entry in rooms_needs.cpp.
constexpr RoomCopy kCopies2[] = {
    {.clip = "puzz9",  .steps = {copyAtLast("puzzlesolved9")},  .itemsTaken = {"dustpaper"}},
    {.clip = "puzz10", .steps = {copyAtLast("puzzlesolved10")}, .itemsTaken = {"purplecoin"}},
    {.clip = "puzz11", .steps = {copyAtLast("puzzlesolved49")}, .itemsTaken = {"claverkey"}},
    {.clip = "puzz12", .steps = {copyAtLast("claverkey_hit")},  .itemsTaken = {"goldcoin"}},
    {.clip = "puzz14", .steps = {copyAtLast("puzzlesolved11")}, .itemsTaken = {"wayclue"}},
    {.clip = "puzz15", .steps = {copyAtLast("wayclue_hit")}},
    {.clip = "puzz16", .steps = {copyAtLast("puzzlesolved12")}, .itemsTaken = {"greencoin"}},
    {.clip = "puzz17", .steps = {copyAtLast("puzzlesolved13")}},
    {.clip = "puzz18", .steps = {copyAtLast("puzzlesolved14")}, .itemsTaken = {"redcoin"}},
    {.clip = "puzz19", .steps = {copyAtFrame("puzzlesolved17", 2), copyAtLast("puzzlesolved51")},
     .itemsTaken = {"accesscard1"},
     .places = CopyPlaces::OpaqueWhenFilled, .placeStem = "i", .placeFlagStem = "coin_hit", .placeCount = 4},
    {.clip = "puzz20", .steps = {copyAtLast("puzzlesolved15")}, .itemsTaken = {"token"}},
    {.clip = "puzz22", .steps = {copyAtLast("puzzlesolved19")}},
};

// Rows with goneWhenTaken and no steps, such as puzz23, are hidden whole once the item is taken.
// Elsewhere the position in itemsTaken picks the child: in puzz31 map hides mc and pinkpig hides
// mc1, so swapping the two would hide the wrong item.
constexpr RoomCopy kCopies3[] = {
    {.clip = "puzz23", .goneWhenTaken = "tape"},
    {.clip = "puzz24", .steps = {copyAtLast("puzzlesolved20")}, .itemsTaken = {"locksymbol"}},
    {.clip = "puzz25", .steps = {copyAtLast("puzzlesolved21")}, .itemsTaken = {"reddiamond"}},
    {.clip = "puzz26", .steps = {copyAtLast("puzzlesolved22")}, .itemsTaken = {"coinsymbol"}},
    {.clip = "puzz27", .goneWhenTaken = "remotesymbol"},
    {.clip = "puzz28", .steps = {copyAtFrame("puzzlesolved24", 3)}, .itemsTaken = {"yellowbox"},
     .places = CopyPlaces::OpaqueWhenFilled, .placeStem = "i", .placeFlagStem = "symbol_hit", .placeCount = 5},
    {.clip = "puzz29", .goneWhenTaken = "atmcard1"},
    {.clip = "puzz31", .steps = {copyAtLast("puzzlesolved25")}, .itemsTaken = {"map", "pinkpig"}},
    {.clip = "puzz32", .steps = {copyAtLast("puzzlesolved55")}, .itemsTaken = {"file"}},
    {.clip = "puzz33", .steps = {copyAtLast("puzzlesolved26")}, .itemsTaken = {"purplepig"}},
    {.clip = "puzz34", .goneWhenTaken = "hammer"},
    {.clip = "puzz35", .steps = {copyAtLast("hammer_hit")},     .itemsTaken = {"greenpig"}},
    {.clip = "puzz37", .steps = {copyAtLast("puzzlesolved27")}, .itemsTaken = {"brownpig"}},
    {.clip = "puzz39", .steps = {copyAtLast("puzzlesolved32")}, .itemsTaken = {"blackkey"}},
};

// An item's name and its name with _hit are separate flags: screwdriver hides the item in puzz43,
// while screwdriver_hit opens puzz44. greenkey links puzz47 and puzz48 in the same way, and
// pendrive links puzz49 and puzz50.
constexpr RoomCopy kCopies4[] = {
    {.clip = "puzz43", .steps = {copyAtLast("puzzlesolved52")}, .itemsTaken = {"screwdriver"}},
    {.clip = "puzz44", .steps = {copyAtLast("screwdriver_hit")}, .itemsTaken = {"redbook"}},
    {.clip = "puzz45", .steps = {copyAtLast("puzzlesolved54")}, .itemsTaken = {"atmcard2"}},
    {.clip = "puzz46", .steps = {copyAtStage("tape_hit", "a2"), copyAtStage("puzzlesolved35", "a3")}},
    {.clip = "puzz47", .steps = {copyAtLast("puzzlesolved36")}, .itemsTaken = {"greenkey"}},
    {.clip = "puzz48", .steps = {copyAtLast("greenkey_hit")},   .itemsTaken = {"moneyclue"}},
    {.clip = "puzz49", .steps = {copyAtLast("puzzlesolved37")}, .itemsTaken = {"accesscard2", "pendrive"}},
    {.clip = "puzz50", .steps = {copyAtLast("pendrive_hit")}},
    {.clip = "puzz51", .steps = {copyAtLast("money_hit")}},
};

// puzz56 and puzz60 fill all four step slots of RoomCopy, so a further stage needs a larger array
// there. Their steps must run from the earliest stage to the latest: with magnifier_hit and
// powder_hit set, puzz56 passes a2 and ends at a3.
constexpr RoomCopy kCopies5[] = {
    {.clip = "puzz52", .steps = {copyAtLast("puzzlesolved39")}, .itemsTaken = {"blackkey1"}},
    {.clip = "puzz53", .steps = {copyAtLast("blackkey_hit1")},  .itemsTaken = {"money"}},
    {.clip = "puzz54", .steps = {copyAtLast("puzzlesolved40")}, .itemsTaken = {"powder"}},
    {.clip = "puzz55", .steps = {copyAtLast("puzzlesolved41")}, .itemsTaken = {"glasssheet", "brush"}},
    {.clip = "puzz56", .steps = {copyAtStage("magnifier_hit", "a2"), copyAtStage("powder_hit", "a3"),
                                 copyAtStage("brush_hit", "a4"), copyAtStage("glasssheet_hit", "a5")},
     .itemsTaken = {"handprint"}},
    {.clip = "puzz57", .steps = {copyAtLast("puzzlesolved42")}},
    {.clip = "puzz58", .steps = {copyAtLast("puzzlesolved43")}, .itemsTaken = {"salotape"}},
    {.clip = "puzz59", .steps = {copyAtLast("puzzlesolved53")}, .itemsTaken = {"magnifier"},
     .places = CopyPlaces::StartPictures, .placeStem = "i", .placeCount = 14, .startPictures = puzz59arr1},
    {.clip = "puzz60", .steps = {copyAtStage("magnifier_hit1", "a2"), copyAtStage("salotape_hit", "a3"),
                                 copyAtStage("thumbprint", "a4"), copyAtStage("puzzlesolved44", "a5")}},
};
// clang-format on

constexpr RoomRow kRooms[] = {
    {"main1", kHot1, kCopies1}, {"main2", kHot2, kCopies2}, {"main3", kHot3, kCopies3},
    {"main4", kHot4, kCopies4}, {"main5", kHot5, kCopies5}, {"main6", kHot6, {}},
};

}  // namespace

// roomSceneNeeds walks this same table to declare the package needs, so a hotspot or copy added to
// a row is both shown in the room and asked of the package.
std::span<const RoomRow> roomTable() { return kRooms; }

// Compares the text of the labels, not their addresses. The row returned lies in a static table,
// so the pointer stays valid. On null, enterRoom skips hotspots and copies but still runs the door
// and text box steps.
const RoomRow* roomRow(const std::string& label) {
    for (const RoomRow& r : kRooms)
        if (label == r.label) return &r;
    return nullptr;
}

}  // namespace wm::levels::level02
