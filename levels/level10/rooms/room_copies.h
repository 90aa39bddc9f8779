// The room copies of rooms 1 to 6 (rooms 3 and 6 have none).
#pragma once

#include <span>

#include "kit/scene/room_copies.h"

namespace wm::levels::level10 {

std::span<const kit::RoomCopy> roomCopies(int room);

}  // namespace wm::levels::level10
