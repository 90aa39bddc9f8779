// What each of the garage's six room views holds: its hotspots and arrows, and the pictures of
// its close views' clips, restored from the flags by the kit's room copies (moving them runs
// nothing of the close views').
#pragma once

#include <span>

#include "kit/scene/room_copies.h"

namespace wm::levels::level06 {

struct RoomRow {
    const char* label;
    std::span<const char* const> hotspots;  // children of the level clip shown as buttons
    std::span<const kit::RoomCopy> clips;
};

std::span<const RoomRow> roomTable();
const RoomRow* roomRow(const char* label);  // null when not one of the six rooms

}  // namespace wm::levels::level06
