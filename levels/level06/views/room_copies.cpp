/*
 * Passes the room's name to all three view groups, since main4 has copies in the second and the
 * third.
 */
#include "levels/level06/views/room_copies.h"

#include "levels/level06/views_1/views_1.h"
#include "levels/level06/views_2/views_2.h"
#include "levels/level06/views_3/views_3.h"

namespace wm::levels::level06 {

void bindRoomCopies(GameMc6& g, const char* room) {
    bindRoomCopies1(g, room);
    bindRoomCopies2(g, room);
    bindRoomCopies3(g, room);
}

}  // namespace wm::levels::level06
