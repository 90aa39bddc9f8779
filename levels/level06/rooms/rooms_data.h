// What each of the garage's six room views holds: its hotspots and arrows, and the pictures of
// its close views' clips.
#pragma once

#include <span>
#include <string>

#include "levels/level06/rooms/room_restore.h"

namespace wm::levels::level06 {

struct RoomRow {
    const char* label;
    std::span<const char* const> hotspots;  // children of the level clip shown as buttons
    std::span<const RoomClip> clips;
};

std::span<const RoomRow> roomTable();
const RoomRow* roomRow(const std::string& label);  // null when not one of the six rooms

}  // namespace wm::levels::level06
