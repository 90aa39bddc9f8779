/*
 * Holds one constant row per room, which enterRoom() looks up by name to mark the hotspots, bind
 * the copies and hide an item already taken. waitNeeds() walks the same rows to find which rooms
 * show a copy of a lock, so a lock's clip added to a row's copies also gains a wait there.
 */
#include "levels/level03/rooms/room_table.h"

#include "kit/tables/row_named.h"

namespace wm::levels::level03 {

namespace {

// The arrows main2 -> main1 (bmain1), main3 -> main2 and main5 -> main4 are the stand-in art's:
// the chain needs to go back through them.
// clang-format off
constexpr RoomRow kRooms[] = {
    {.room = "main1", .hotspots = {"zoom1", "zoom2", "zoom3"},
     .copies = {"m1zoom2"}, .gone = {"m1zoom3", "stone_taken"}},
    {.room = "main2", .hotspots = {"zoom5", "zoom6", "zoom7", "zoom9", "zoom10", "bmain1"},
     .copies = {"m2zoom6", "m2zoom7", "m2zoom9", "m2zoom10"}},
    {.room = "main3", .hotspots = {"zoom11", "zoom12", "zoom13", "zoom14", "zoom15", "zoom17", "zoom18", "main2"},
     .copies = {"m3zoom12", "m3zoom13", "m3zoom14", "m3zoom15", "m3zoom17", "m3zoom18"},
     .gone = {"m3zoom11", "sccissor_taken"}},
    {.room = "main4", .hotspots = {"zoom20", "zoom21", "zoom22", "zoom23", "zoom24", "zoom25", "zoom26", "zoom27",
                                   "zoom28", "zoom29", "zoom30", "zoom31", "zoom37", "zoom38", "zoom39", "zoom46", "zoom47", "zoom55"},
     .copies = {"m4zoom24", "m4zoom25", "m4zoom26", "m4zoom28", "m4zoom31", "m4zoom38", "m4zoom47"}},
    {.room = "main5", .hotspots = {"zoom48", "zoom49", "zoom51", "zoom52", "zoom53", "zoom54", "zoom57", "zoom58", "zoom59", "main4"},
     .copies = {"m5zoom49", "m5zoom51", "m5zoom53", "m5zoom57"}},
    {.room = "main6", .hotspots = {"zoom60"}},
    {.room = "main7"},
};
// clang-format on

}  // namespace

// The rows have static storage, so the span stays valid for the whole run.
std::span<const RoomRow> roomRows() { return kRooms; }

// enterRoom() stops on a null row before it reaches the room shows, so even main7, with only a
// name, needs its row.
const RoomRow* roomRow(const char* room) { return kit::rowNamed<RoomRow>(kRooms, &RoomRow::room, room); }

}  // namespace wm::levels::level03
