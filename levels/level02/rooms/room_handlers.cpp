// Entering a room view: its hotspots shown as buttons, its room copies, doors and text box set
// from the flags. The kit has recorded the resume point before these run; nothing plays on entry
// but a door whose opening is due.
#include "levels/level02/rooms/room_handlers.h"

#include <string_view>

#include "kit/scene/clue_views.h"
#include "levels/level02/common/clip_steps.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/rooms/doors.h"
#include "levels/level02/rooms/room_table.h"

namespace wm::levels::level02 {

namespace {

// The text boxes of "main2" and "main3": shown on frame 1 until their button btn is clicked once;
// frame 2 is the closed box, remembered in a flag (startmain2pop and stopmain2pop, startmain3pop
// and stopmain3pop; their buttons' handlers btfun and btfun2).
constexpr kit::TextBox kBoxes[] = {
    {.scene = "main2", .clip = "main2pop", .closedFlag = "puzzlesolved79", .closeButton = "btn", .closedFrame = 2},
    {.scene = "main3", .clip = "main3pop", .closedFlag = "puzzlesolved80", .closeButton = "btn", .closedFrame = 2},
};

}  // namespace

void enterRoom(GameMc2& g, const char* label) {
    const std::string_view room = label;
    if (const RoomRow* row = roomRow(label)) {
        for (const char* h : row->hotspots) markButton(g.child(h));
        for (const RoomCopy& c : row->copies) showRoomCopy(g, c);
    }
    enterDoors(g, label);
    if (room == "main3") enterDoorAdoor(g);
    kit::enterTextBox(g, kBoxes, label);
    // the map has done its work by the time the player stands in the last room
    if (room == "main6") g.visiblefalse(21);
}

}  // namespace wm::levels::level02
