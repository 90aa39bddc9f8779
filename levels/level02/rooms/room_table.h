// What each of the bank's six room views shows from the level's design: its hotspots and arrows,
// and the room copies of its close views' clips. Doors and text boxes have steps of their own.
#pragma once

#include <span>
#include <string>

#include "levels/level02/rooms/room_copies.h"

namespace wm::levels::level02 {

struct RoomRow {
    const char* label;
    // Children of the level clip shown as buttons; hotspots inside doors and copies are shown by
    // the door's or the copy's own step.
    std::span<const char* const> hotspots;
    std::span<const RoomCopy> copies;
};

std::span<const RoomRow> roomTable();
const RoomRow* roomRow(const std::string& label);  // null when not one of the six rooms

}  // namespace wm::levels::level02
