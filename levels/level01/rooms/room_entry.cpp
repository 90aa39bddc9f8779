// Level 1's room views main1 .. main12, one handler for all: the room's row, its doors and text
// boxes, then its own step. The kit has recorded the resume point when it runs.
#include "levels/level01/views/a/views_a.h"
#include "levels/level01/views/b/room_copies.h"
#include "levels/level01/game_mc1.h"
#include "levels/level01/common/steps.h"
#include "levels/level01/rooms/room_clips.h"
#include "levels/level01/rooms/room_table.h"
#include "levels/level01/scenes/scene_table.h"

namespace wm::levels::level01 {

namespace {

// Hotspots as buttons, the pictures of taken items hidden, and the close views' clips that stand
// in the room bound as in their close views.
void enterRoom(GameMc1& game, const RoomRow& room) {
    for (const char* name : room.hotspots) showAsButton(game.child(name));
    for (const kit::PickupView* p : pickupsIn(room.label)) {
        if (!game.flag(p->takenFlag)) continue;
        if (rt::ClipPtr clip = game.child(p->clip))
            if (rt::ClipPtr oc = clip->child(p->child)) oc->setVisible(false);
    }
    for (const char* name : room.copies) {
        rt::ClipPtr copy = game.child(name);
        if (copy && !bindCloseViewClip(game, copy) && !bindAsCloseView(game, copy) && game.log)
            game.log(std::string("room ") + room.label + ": no close view binds its clip " + name);
    }
}

void enterRoomView(GameMc1& game, const char* label) {
    const RoomRow* row = roomRow(label);
    if (!row) return;
    enterRoom(game, *row);
    bindDoors(game, label);
    bindTextBoxes(game, label);
    if (row->own) row->own(game);
}

}  // namespace

// The way to "main7" opens with the book's close-up; the dispatcher holds it shut till then, and
// the package's "Locked until" words on it say so.
void openWayToMain7(GameMc1& game) {
    rt::ClipPtr way = game.child("bmain7");
    game.markWait(way, {"bookcardclick_card"});
    if (game.flag("bookcardclick_card")) showAsButton(way);
}

std::span<const SceneEntry> roomScenes() {
    static const std::vector<SceneEntry> scenes = [] {
        std::vector<SceneEntry> v;
        for (const RoomRow& room : roomTable()) v.push_back({room.label, nullptr, enterRoomView});
        return v;
    }();
    return scenes;
}

}  // namespace wm::levels::level01
