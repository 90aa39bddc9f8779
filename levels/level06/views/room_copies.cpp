#include "levels/level06/views/room_copies.h"

#include <cstring>

#include "levels/level06/game_mc6.h"
#include "levels/level06/views/view_binders.h"

namespace wm::levels::level06 {

void bindRoomCopies(GameMc6& g, const char* room) {
    for (const RoomCopyBinder& b : roomCopyBinders())
        if (std::strcmp(b.room, room) == 0) b.bind(g);
}

}  // namespace wm::levels::level06
