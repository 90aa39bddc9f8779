// Entering a room view: its hotspots shown as buttons, its room copies, doors and text box set
// from the flags. The kit has recorded the resume point before these run; nothing plays on entry
// but a door whose opening is due.
#include "levels/level02/rooms/room_handlers.h"

#include "levels/level02/game_mc2.h"
#include "levels/level02/common/clip_steps.h"
#include "levels/level02/rooms/doors.h"
#include "levels/level02/rooms/room_table.h"
#include "levels/level02/rooms/text_boxes.h"

namespace wm::levels::level02 {

namespace {

void enterRoom(GameMc2& g, const char* label) {
    const RoomRow* row = roomRow(label);
    if (!row) return;
    for (const char* h : row->hotspots) markButton(g.child(h));
    for (const RoomCopy& c : row->copies) showRoomCopy(g, c);
}

}  // namespace

void main1Handler(GameMc2& g) {
    enterRoom(g, "main1");
    enterDoors(g, "main1");
}

void main2Handler(GameMc2& g) {
    enterRoom(g, "main2");
    enterDoors(g, "main2");
    enterTextBox(g, "main2");
}

void main3Handler(GameMc2& g) {
    enterRoom(g, "main3");
    enterDoorAdoor(g);
    enterTextBox(g, "main3");
}

void main4Handler(GameMc2& g) { enterRoom(g, "main4"); }

void main5Handler(GameMc2& g) { enterRoom(g, "main5"); }

// The map has done its work by the time the player stands in the last room.
void main6Handler(GameMc2& g) {
    enterRoom(g, "main6");
    g.visiblefalse(21);
}

void resumePointOnly(GameMc2&) {}

}  // namespace wm::levels::level02
