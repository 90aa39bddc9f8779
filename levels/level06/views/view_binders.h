// The close views' callbacks bound to a room view's own copies, as a table the rooms read.
#pragma once

#include <span>

namespace wm::levels {
class GameMc6;
}

namespace wm::levels::level06 {

struct RoomCopyBinder {
    const char* room;
    void (*bind)(GameMc6&);
};

std::span<const RoomCopyBinder> roomCopyBinders();

}  // namespace wm::levels::level06
