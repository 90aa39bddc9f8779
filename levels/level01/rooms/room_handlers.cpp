/*
 * Enters the room views. Each handler first runs the shared step, which finds the room's row by
 * label and applies its hotspots, taken items and clip copies; after that it binds what the room
 * has besides, such as doors, text boxes or a clip of its own. Progress is read from the game's
 * flags, so nothing is kept here between entries.
 */
#include "levels/level01/rooms/room_handlers.h"

#include "levels/level01/game_mc1.h"
#include "levels/level01/rooms/frame_steps.h"
#include "levels/level01/rooms/room_clips.h"
#include "levels/level01/rooms/room_entry.h"
#include "levels/level01/rooms/room_table.h"

namespace wm::levels::level01 {

namespace {
// A label without a row is passed over silently, and the calling handler still goes on to its
// doors and text boxes.
void enter(GameMc1& game, const char* label) {
    if (const RoomRow* row = roomRow(label)) enterRoom(game, *row);
}
}  // namespace

void main1Handler(GameMc1& game) { enter(game, "main1"); }

void main2Handler(GameMc1& game) {
    enter(game, "main2");
    bindDoors(game, "main2");
    bindStreetLamp(game);
}

void main3Handler(GameMc1& game) { enter(game, "main3"); }

void main4Handler(GameMc1& game) {
    enter(game, "main4");
    // the way to "main7" opens with the book's close-up; the dispatcher holds it shut till then
    if (game.flag("bookcardclick_card")) showAsButton(game.child("bmain7"));
    bindDoors(game, "main4");
    bindTextBoxes(game, "main4");
}

void main5Handler(GameMc1& game) { enter(game, "main5"); }
void main6Handler(GameMc1& game) { enter(game, "main6"); }

void main7Handler(GameMc1& game) {
    enter(game, "main7");
    bindDoors(game, "main7");
}

void main8Handler(GameMc1& game) {
    enter(game, "main8");
    bindTextBoxes(game, "main8");
}

void main9Handler(GameMc1& game) { enter(game, "main9"); }

void main10Handler(GameMc1& game) {
    enter(game, "main10");
    bindDoors(game, "main10");
}

void main11Handler(GameMc1& game) { enter(game, "main11"); }

void main12Handler(GameMc1& game) {
    enter(game, "main12");
    bindDoors(game, "main12");
    // The final door is not among the rows bindDoors works through, so it needs its own call.
    bindFinalDoor(game);
}

}  // namespace wm::levels::level01
