/*
 * Keeps one row per room view, with its hotspots, its copied clips and an optional step of its
 * own, and finds a row by its label. It also works out which pick-ups belong to a room, from where
 * their close views lead back. The rows only point at the name lists, so those are constants at
 * namespace scope that live as long as the table.
 */
#include "levels/level01/rooms/room_table.h"

#include "levels/level01/rooms/room_clips.h"
#include "levels/level01/views/a/handlers.h"
#include "levels/level01/views/b/view_rows.h"

namespace wm::levels::level01 {

namespace {

using Names = const char* const[];

constexpr Names kHot1 = {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6", "zoom7", "zoom8", "main2"};
// "zoom16" and "main3" are left out because they stand on main2_door, not directly on the level
// clip.
constexpr Names kHot2 = {"zoom9",  "zoom10", "zoom11", "zoom12", "zoom13", "zoom14", "zoom15", "zoom17", "zoom18",
                         "zoom19", "zoom21", "zoom22", "zoom23", "zoom24", "zoom25", "dzoom20", "main1"};
constexpr Names kHot3 = {"main2", "main4"};
constexpr Names kHot4 = {"main3", "main5"};  // "bmain7": by openWayToMain7, once its way is open
constexpr Names kHot5 = {"zoom26", "zoom27", "zoom28", "zoom29", "zoom30", "main4"};
constexpr Names kHot6 = {"zoom32", "zoom33", "zoom34", "zoom35", "main4"};
// "main8" and "main9" are left out too: they stand on the second frame of this room's two doors.
constexpr Names kHot7 = {"zoom36", "zoom37", "zoom38", "main4"};
constexpr Names kHot8 = {"zoom39", "zoom40", "zoom41", "main7"};
constexpr Names kHot9 = {"zoom42", "zoom44", "zoom45", "zoom46", "zoom47", "zoom48", "zoom49", "main7", "main10"};
constexpr Names kHot10 = {"zoom50", "zoom52", "zoom53", "zoom54", "zoom55", "main9"};
constexpr Names kHot11 = {"zoom56", "zoom57", "zoom58", "main10", "main12"};
constexpr Names kHot12 = {"zoom60", "zoom61", "zoom65", "zoom67", "dzoom63", "dzoom66", "main11"};

// In the room's order: where several of them arm a lock or a pick-up, the last one holds it.
constexpr Names kCopies1 = {"fmain1_power"};
constexpr Names kCopies2 = {"fmain2_candy", "fmain2_numlock", "fmain2_drain", "fmain2_numlock2",
                            "fmain2_dog",   "fmain2_board",   "fmain2_weight"};
constexpr Names kCopies5 = {"fmain5_lock1", "fmain5_lock2", "fmain5_lock3", "fmain5_lock4"};
constexpr Names kCopies6 = {"fmain6_lock1", "fmain6_key2", "fmain6_puz1", "fmain6_color1"};
constexpr Names kCopies7 = {"fmain7_cupboard", "fmain7_dust1", "fmain7_circle"};
constexpr Names kCopies9 = {"fmain9_box2", "fmain9_chisel", "fmain9_puz1", "fmain9_petti"};
constexpr Names kCopies10 = {"fmain10_box", "fmain10_door1", "fmain10_box3", "fmain10_lock3"};
constexpr Names kCopies11 = {"fmain11_key1", "fmain11_squrehit"};
constexpr Names kCopies12 = {"fmain12_handle", "fmain12_hole"};

// A row that ends after its copies leaves own null, and {} means no copies: "main3" has two
// hotspots and neither copies nor a step.
constexpr RoomRow kRooms[] = {
    {"main1", kHot1, kCopies1},
    {"main2", kHot2, kCopies2, bindStreetLamp},
    {"main3", kHot3, {}},
    {"main4", kHot4, {}, openWayToMain7},
    {"main5", kHot5, kCopies5},
    {"main6", kHot6, kCopies6},
    {"main7", kHot7, kCopies7},
    {"main8", kHot8, {}},
    {"main9", kHot9, kCopies9},
    {"main10", kHot10, kCopies10},
    {"main11", kHot11, kCopies11},
    {"main12", kHot12, kCopies12, bindFinalDoor},
};

}  // namespace

std::span<const RoomRow> roomTable() { return kRooms; }

// Compares the text, since label is a std::string; two plain char pointers would compare
// addresses.
const RoomRow* roomRow(const std::string& label) {
    for (const RoomRow& r : kRooms)
        if (label == r.label) return &r;
    return nullptr;
}

// Returns pointers into the pick-up tables, not copies, so the tables must outlive the result.
// Matches from pickupViewRows() come before those from pickupViews().
std::vector<const kit::PickupView*> pickupsIn(std::string_view room) {
    std::vector<const kit::PickupView*> out;
    for (std::span<const kit::PickupView> rows : {pickupViewRows(), pickupViews()})
        for (const kit::PickupView& p : rows) {
            const BackTarget* target = backTarget(p.view);
            // The row's own back wins, then the back target of its view. A row with a null back
            // whose view leads back to "main6" is listed for "main6" alone; with neither, the
            // empty string matches no room label.
            if (room == (p.back ? p.back : target ? target->back : "")) out.push_back(&p);
        }
    return out;
}

}  // namespace wm::levels::level01
