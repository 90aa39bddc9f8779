// The room views "main2" to "main6": their hotspots, their doors and the pictures of their close
// views' clips. Clips whose close-view callbacks the room binds to its own copies are bound by
// the close views' groups (bindRoomCopies1 to 3).
#include <string>

#include "kit/scene/doors.h"
#include "levels/level06/common/steps.h"
#include "levels/level06/game_mc6.h"
#include "levels/level06/rooms/room_handlers.h"
#include "levels/level06/rooms/rooms_data.h"
#include "levels/level06/views_1/views_1.h"
#include "levels/level06/views_2/views_2.h"
#include "levels/level06/views_3/views_3.h"

namespace wm::levels::level06 {

namespace {

void markHotspots(GameMc6& g, const RoomRow& room) {
    for (const char* h : room.hotspots) markButton(g.child(h));
}

// The doors of "main2" open without the input lock once their close views' drops are in; the
// last frame records it and shows the way on.
constexpr kit::Door kDoorRows[] = {
    {.room = "main2", .clip = "pendoor", .openedFlag = "puzzlesolved7", .openHotspot = "main3",
     .trigger = "violetpendrive_hit"},
    {.room = "main2", .clip = "keydoor", .openedFlag = "puzzlesolved9", .openHotspot = "main4",
     .trigger = "yellowkey_hit"},
};
constexpr kit::Doors kDoors{.rows = kDoorRows, .wholeButtons = true, .oneFrameRunsBoth = true};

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

}  // namespace

// Each room binds its own copies of the clips whose close-view steps it shares first, then its
// doors, hotspots and the pictures of the rest.
void enterRoom(GameMc6& g, const char* label) {
    bindRoomCopies1(g, label);
    bindRoomCopies2(g, label);
    bindRoomCopies3(g, label);
    kit::enterDoors(g, kDoors, label);
    if (const RoomRow* room = roomRow(label)) {
        markHotspots(g, *room);
        kit::showRoomCopies(g, room->clips);
    }
}

void main4Handler(GameMc6& g) {
    enterRoom(g, "main4");
    restoreSpanners(g);
}

}  // namespace wm::levels::level06
