// The room views "main2" to "main6": their hotspots, their doors and the pictures of their close
// views' clips. Clips whose close-view callbacks the room binds to its own copies are bound by
// the close views' groups (views_*/room_copies).
#include <string>

#include "levels/level06/common/steps.h"
#include "levels/level06/game_mc6.h"
#include "levels/level06/rooms/room_handlers.h"
#include "levels/level06/rooms/room_restore.h"
#include "levels/level06/rooms/rooms_data.h"
#include "levels/level06/views/room_copies.h"

namespace wm::levels::level06 {

namespace {

void markHotspots(GameMc6& g, const RoomRow& room) {
    for (const char* h : room.hotspots) markButton(g.child(h));
}

// A door of "main2" opens without the input lock once its close view's drop is in; its last
// frame records it and shows the way on.
void bindDoor(GameMc6& g, const char* name, const char* hitFlag, const char* openFlag, const char* way) {
    bindEnds(
        g.child(name),
        [&g, hitFlag, openFlag](const rt::ClipPtr& door) {  // startpendoor, startkeydoor
            door->stop();
            if (g.flag(openFlag))
                showLastFrame(door);
            else if (g.flag(hitFlag))
                door->gotoAndPlay(2);
        },
        [&g, openFlag, way](const rt::ClipPtr& door) {  // stoppendoor, stopkeydoor
            door->stop();
            g.enabletrue();
            g.setFlag(openFlag);
            markButton(door->child(way));
        });
}

// puzz53 of "main4": at "a2" once its spanners are in, else each spanner where it stands.
void restoreSpanners(GameMc6& g) {
    rt::ClipPtr clip = g.child("puzz53");
    if (!clip) return;
    clip->stop();
    if (g.flag("puzzlesolved37")) {
        toLabel(clip, "a2");
        hideOnce(g, clip->child("mc"), "minusball3");
    } else {
        for (int k = 1; k <= 4; ++k) {
            rt::ClipPtr s = clip->child("s" + std::to_string(k));
            if (!s) continue;
            s->stop();
            if (g.flag("spanner_hit" + std::to_string(k))) showLastFrame(s);
        }
    }
    if (g.flag("puzzlesolved38")) showLastFrame(clip);
}

// The levers of puzz45 in "main4", each down once pulled.
void restoreLevers(GameMc6& g) {
    rt::ClipPtr clip = g.child("puzz45");
    if (!clip) return;
    clip->stop();
    for (int k = 1; k <= 4; ++k) {
        rt::ClipPtr lever = clip->child("l" + std::to_string(k));
        if (!lever) continue;
        lever->stop();
        if (g.flag("puzzlesolved" + std::to_string(27 + k))) showLastFrame(lever);
    }
}

void enterRoom(GameMc6& g, const char* label) {
    if (const RoomRow* room = roomRow(label)) {
        markHotspots(g, *room);
        restoreRoomClips(g, room->clips);
    }
}

}  // namespace

void main2Handler(GameMc6& g) {
    bindRoomCopies(g, "main2");
    bindDoor(g, "pendoor", "violetpendrive_hit", "puzzlesolved7", "main3");
    bindDoor(g, "keydoor", "yellowkey_hit", "puzzlesolved9", "main4");
    enterRoom(g, "main2");
}

void main3Handler(GameMc6& g) {
    bindRoomCopies(g, "main3");
    enterRoom(g, "main3");
}

void main4Handler(GameMc6& g) {
    bindRoomCopies(g, "main4");
    enterRoom(g, "main4");
    restoreLevers(g);
    restoreSpanners(g);
}

void main5Handler(GameMc6& g) {
    bindRoomCopies(g, "main5");
    enterRoom(g, "main5");
}

void main6Handler(GameMc6& g) {
    enterRoom(g, "main6");
    bindRoomCopies(g, "main6");
}

}  // namespace wm::levels::level06
