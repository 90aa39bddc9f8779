/*
 * Holds one row per room, tying its label to its hotspots and to the flag-driven pictures of its
 * close views' clips. enterRoom fetches a row through roomRow, marks the hotspots as buttons and
 * hands the clips to the kit, after the close views' groups have bound their own copies. roomNeeds
 * walks the same rows through roomTable, so an entry added here also becomes a need of the
 * package.
 */
#include "levels/level06/rooms/rooms_data.h"

#include "kit/tables/row_named.h"

namespace wm::levels::level06 {

namespace {

// The arrows between the rooms: the garage door leads to "main2" once open (a child of doorz1),
// the pen-drive and key doors of "main2" to "main3" and "main4" (children of the doors); main4
// leads on to main5 and main5 to main6; each room has its way back.
constexpr const char* kHot1[] = {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6", "zoom7", "zoom8"};
// zoom62 stands outside the run 9 to 20, and backFrameOf also sends it back to "main2". A close
// view moved to another room needs both tables changed.
constexpr const char* kHot2[] = {"zoom9",  "zoom10", "zoom11", "zoom12", "zoom13", "zoom14", "zoom15", "zoom16",
                                 "zoom17", "zoom18", "zoom19", "zoom20", "zoom62", "bmain1"};
constexpr const char* kHot3[] = {"zoom21", "zoom22", "zoom23", "zoom24", "zoom25", "zoom26", "zoom27",
                                 "zoom28", "zoom29", "zoom30", "zoom31", "zoom32", "zoom33", "zoom34",
                                 "zoom35", "zoom36", "zoom37", "main2"};
// The arrows "main2" and "main5" must be direct children of the level clip, because markHotspots
// looks each name up there and not inside other clips.
constexpr const char* kHot4[] = {"zoom38", "zoom39", "zoom40", "zoom41", "zoom42", "zoom43", "zoom44",
                                 "zoom45", "zoom46", "zoom47", "zoom48", "zoom49", "zoom50", "zoom51",
                                 "zoom52", "zoom53", "main2",  "main5"};
// The close views of this room are not one run: 57 and 58 belong to "main6", 59 is here again and
// 61 is in the next list.
constexpr const char* kHot5[] = {"zoom54", "zoom55", "zoom56", "zoom59", "main4", "main6"};
constexpr const char* kHot6[] = {"zoom57", "zoom58", "zoom61", "main5"};

// clang-format off
constexpr kit::RoomCopy kClips2[] = {
    {.clip = "puzz18", .goneWhenTaken = "redwire"},
    {.clip = "puzz11", .goneWhenTaken = "onewayspanner"},
    {.clip = "puzz13", .steps = {kit::copyAtLast("puzzlesolved10")}, .takenChildren = {{{"mc", "circuitsymbol"}, {"mc1", "plusball1"}}}},
    {.clip = "puzz14", .steps = {kit::copyAtLast("circuitsymbol_hit")}},
};
// Steps stand in the order the player reaches them. In puzz29, puzzlesolved17 gives "a2", the
// stage at which the pen drive can be dropped; pendrive_hit then gives "a3" and puzzlesolved18
// "a4". puzz33 has no row because the room binds it with its callbacks.
constexpr kit::RoomCopy kClips3[] = {
    {.clip = "puzz37", .steps = {kit::copyAtLast("puzzlesolved20")}, .takenChildren = {{{nullptr, "plusball3"}}}},
    {.clip = "puzz32", .steps = {kit::copyAtStage("accesscard_hit", "a2"), kit::copyAtLast("puzzlesolved46")}},
    {.clip = "puzz30", .steps = {kit::copyAtLast("puzzlesolved45")}, .takenChildren = {{{"mc1", "reversecluecard"}, {"mc", "finlever"}}}},
    {.clip = "puzz36", .goneWhenTaken = "rinchspanner"},
    {.clip = "puzz34", .goneWhenTaken = "bluewire"},
    {.clip = "puzz35", .goneWhenTaken = "doorlever"},
    {.clip = "puzz31", .steps = {kit::copyAtLast("puzzlesolved19")}, .takenChildren = {{{"mc", "accesscard"}}}},
    {.clip = "puzz29", .steps = {kit::copyAtStage("puzzlesolved17", "a2"), kit::copyAtStage("pendrive_hit", "a3"), kit::copyAtStage("puzzlesolved18", "a4")}, .takenChildren = {{{"mc", "printpaper"}}}},
    {.clip = "puzz28", .steps = {kit::copyAtLast("puzzlesolved16")}, .takenChildren = {{{"mc", "pendrive"}}}},
    {.clip = "puzz27", .steps = {kit::copyAtLast("button_hit")}},
    {.clip = "puzz26", .steps = {kit::copyAtLast("puzzlesolved15")}, .takenChildren = {{{"mc", "button"}}}},
    {.clip = "puzz25", .steps = {kit::copyAtLast("batteries_hit")}},
    {.clip = "puzz21", .steps = {kit::copyAtLast("puzzlesolved12")}},
    {.clip = "puzz22", .steps = {kit::copyAtLast("puzzlesolved13")}, .takenChildren = {{{"mc", "suitcase"}}}},
    {.clip = "puzz24", .steps = {kit::copyAtLast("puzzlesolved14")}, .takenChildren = {{{"mc", "suitcasesymbol"}}}},
};
// puzz53 is left out since restoreSpanners shows it, and puzz47 to puzz49 since they are bound
// with their callbacks. The levers of puzz45 use four flags in a row, puzzlesolved28 to
// puzzlesolved31, so those numbers must stay together.
constexpr kit::RoomCopy kClips4[] = {
    {.clip = "puzz38", .steps = {kit::copyAtLast("puzzlesolved21")}, .takenChildren = {{{"mc", "opencoin"}}}},
    {.clip = "puzz39", .steps = {kit::copyAtStage("opencoin_hit", "a2"), kit::copyAtLast("puzzlesolved22")}},
    {.clip = "puzz41", .steps = {kit::copyAtLast("puzzlesolved24")}, .takenChildren = {{{"mc", "voltmeter"}}}},
    {.clip = "puzz43", .steps = {kit::copyAtStage("voltmeter_hit", "a2"), kit::copyAtLast("puzzlesolved26")}},
    {.clip = "puzz44", .steps = {kit::copyAtLast("puzzlesolved27")}, .takenChildren = {{{"mc", "battery1"}, {"mc1", "battery2"}, {"mc2", "battery3"}}}},
    {.clip = "puzz46", .steps = {kit::copyAtLast("puzzlesolved32")}, .takenChildren = {{{"mc", "battery5"}, {"mc1", "battery6"}}}},
    {.clip = "puzz50", .steps = {kit::copyAtLast("puzzlesolved35")}, .takenChildren = {{{"mc", "cluebook"}}}},
    {.clip = "puzz51", .steps = {kit::copyAtLast("puzzlesolved36")}, .takenChildren = {{{"mc", "minusball2"}}}},
    {.clip = "puzz52", .goneWhenTaken = "bigspanner"},
    // the levers, each down once pulled
    {.clip = "puzz45", .places = kit::CopyPlaces::FrameWhenFilled, .placeStem = "l", .placeFlagStem = "puzzlesolved",
     .placeFlagFrom = 28, .placeCount = 4, .placeFrame = 2},
};
constexpr kit::RoomCopy kClips5[] = {
    {.clip = "puzz55", .steps = {kit::copyAtLast("puzzlesolved40")}, .takenChildren = {{{"mc1", "batterybig"}, {"mc2", "greenarrowbtn"}}}},
    {.clip = "puzz56", .goneWhenTaken = "smallspanner"},
};
// With the lever in but the rod unsolved, puzz57 shows "a2", its frame 2 of 3; puzzlesolved51
// takes it to the last.
constexpr kit::RoomCopy kClips6[] = {
    {.clip = "puzz57", .steps = {kit::copyAtStage("finlever_hit", "a2"), kit::copyAtLast("puzzlesolved51")}},
};
// clang-format on

constexpr RoomRow kRooms[] = {
    {"main1", kHot1, {}},      {"main2", kHot2, kClips2}, {"main3", kHot3, kClips3},
    {"main4", kHot4, kClips4}, {"main5", kHot5, kClips5}, {"main6", kHot6, kClips6},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run and callers may keep pointers
// to its rows.
std::span<const RoomRow> roomTable() { return kRooms; }

// enterRoom relies on the null result to skip hotspots and pictures for a label without a row.
const RoomRow* roomRow(const char* label) { return kit::rowNamed<RoomRow>(kRooms, &RoomRow::label, label); }

}  // namespace wm::levels::level06
