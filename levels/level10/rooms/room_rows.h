// What each room view shows: its hotspots, its copies of its close views' clips and its doors.
#pragma once

#include <span>

#include "kit/scene/doors.h"
#include "kit/scene/room_copies.h"

namespace wm::levels::level10 {

struct RoomRow {
    const char* label;
    std::span<const char* const> hotspots;  // shown as buttons
    std::span<const kit::RoomCopy> copies{};
};

std::span<const RoomRow> roomRows();  // main1 to main5 (room 6 has neither)
const kit::Doors& roomDoors();

}  // namespace wm::levels::level10
