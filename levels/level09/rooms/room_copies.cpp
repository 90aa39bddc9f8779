#include "levels/level09/rooms/room_copies.h"

#include <cstring>

#include "levels/level09/common/steps.h"
#include "levels/level09/game_mc9.h"
#include "levels/level09/level09_needs.h"

namespace wm::levels::level09 {

namespace {

struct Copy {
    const char* room;
    const char* clip;
};

// Copies bound to their close view's steps.
constexpr Copy kCopies[] = {
    {"main2", "m2zoom3"},  {"main2", "m2zoom4"},  {"main2", "m2zoom6"},  {"main2", "m2zoom7"},
    {"main2", "m2zoom10"}, {"main2", "m2zoom11"}, {"main2", "m2zoom12"}, {"main2", "m2zoom13"},
    {"main2", "m2zoom14"}, {"main2", "m2zoom20"},
    {"main3", "m3zoom24"}, {"main3", "m3zoom25"}, {"main3", "m3zoom31"}, {"main3", "m3zoom32"},
    {"main3", "m3zoom33"}, {"main3", "m3zoom34"},
    {"main4", "m4zoom44"}, {"main4", "m4zoom45"}, {"main4", "m4zoom46"}, {"main4", "m4zoom49"},
    {"main4", "m4zoom50"},
};

}  // namespace

void bindRoomCopies(GameMc9& g, const char* room) {
    for (const Copy& c : kCopies) {
        if (std::strcmp(c.room, room) != 0) continue;
        rt::ClipPtr clip = g.child(c.clip);
        if (!clip) continue;
        if (!bindCopy1(g, clip) && !bindCopy2(g, clip)) g.warn(std::string(c.clip) + " has no close view to copy");
    }
    // a pick-up's copy hides once its item is taken
    for (const GroupRows& rows : {viewRows1(), viewRows2()})
        for (const kit::PickupView& p : rows.pickups)
            if (p.back && std::strcmp(p.back, room) == 0) hideWhile(g, g.child(p.clip), p.takenFlag);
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
