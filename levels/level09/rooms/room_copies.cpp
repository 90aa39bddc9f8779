#include "levels/level09/rooms/room_copies.h"

#include <algorithm>
#include <cstring>

#include "levels/level09/common/steps.h"
#include "levels/level09/game_mc9.h"
#include "levels/level09/level09_needs.h"

namespace wm::levels::level09 {

namespace {

// The copies a room binds by hand, not by their close view's rows: the lever, whose hotspot it
// marks, the chest and the rock, which only show how far they are, and the symbol door.
constexpr const char* kOwnCopies[] = {"m2zoom9", "m3zoom27", "m3zoom28", "m4zoom41"};

// Each clip of a row whose view leads back to the room, bound by its close view's own steps.
template <class Row>
void bindCopies(GameMc9& g, std::span<const Row> rows, const char* room) {
    for (const Row& row : rows) {
        if (!row.back || std::strcmp(row.back, room) != 0) continue;
        auto isRow = [&row](const char* own) { return std::strcmp(own, row.clip) == 0; };
        if (std::ranges::any_of(kOwnCopies, isRow)) continue;
        if (rt::ClipPtr clip = g.child(row.clip))
            if (!bindCopy1(g, clip)) bindCopy2(g, clip);
    }
}

}  // namespace

void bindRoomCopies(GameMc9& g, const char* room) {
    for (const GroupRows& rows : {viewRows1(), viewRows2()}) {
        bindCopies(g, rows.opened, room);
        bindCopies(g, rows.staged, room);
        bindCopies(g, rows.bound, room);
        // a pick-up's copy hides once its item is taken
        for (const kit::PickupView& p : rows.pickups)
            if (p.back && std::strcmp(p.back, room) == 0) hideWhile(g, g.child(p.clip), p.takenFlag);
    }
    if (std::strcmp(room, "main3") == 0)
        if (rt::ClipPtr chest = g.child("m3zoom27")) {
            chest->stop();
            if (g.flag("i14_hit")) chest->gotoAndStop(chest->totalFrames());
            if (rt::ClipPtr o = chest->child("obj1")) o->setVisible(!g.flag("boomb_taken"));
            if (rt::ClipPtr o = chest->child("obj2")) o->setVisible(!g.flag("knife_taken"));
        }
    if (std::strcmp(room, "main4") == 0)
        if (rt::ClipPtr door = g.child("m4zoom41")) {
            door->stop();
            if (rt::ClipPtr o = door->child("obj1")) o->setVisible(!g.flag("leader1_taken"));
            if (all(g, {"i15_hit", "i16_hit", "i17_hit", "i18_hit", "i19_hit", "i20_hit"})) goStage(door, "s3");
        }
}

}  // namespace wm::levels::level09
