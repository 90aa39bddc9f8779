// The rooms' copies of their close views' clips, for the package needs made from them.
#pragma once

#include <span>

#include "kit/scene/room_copies.h"

namespace wm::levels::level07 {

struct RoomCopies {
    const char* room;
    std::span<const kit::RoomCopy> copies;
};

std::span<const RoomCopies> roomCopyRows();

}  // namespace wm::levels::level07
