#include "levels/level01/rooms/room_entry.h"

#include "levels/level01/views/a/views_a.h"
#include "levels/level01/views/b/room_copies.h"
#include "levels/level01/game_mc1.h"
#include "levels/level01/rooms/frame_steps.h"
#include "levels/level01/rooms/room_table.h"

namespace wm::levels::level01 {

void enterRoom(GameMc1& game, const RoomRow& room) {
    for (const char* name : room.hotspots) showAsButton(game.child(name));
    for (const TakenPicture& p : room.taken) {
        if (!game.flag(p.takenFlag)) continue;
        if (rt::ClipPtr clip = game.child(p.clip))
            if (rt::ClipPtr oc = clip->child("oc")) oc->setVisible(false);
    }
    for (const char* name : room.copies) {
        rt::ClipPtr copy = game.child(name);
        if (copy && !bindCloseViewClip(game, copy) && !bindAsCloseView(game, copy) && game.log)
            game.log(std::string("room ") + room.label + ": no close view binds its clip " + name);
    }
}

}  // namespace wm::levels::level01
