// The three doors of "main2" and the card reader cardpin beside the first. The access card (zoom21)
// and the key (zoom42) send the player here at once, and the door opens in front of them.
#include "levels/level02/game_mc2.h"
#include "levels/level02/common/clip_steps.h"
#include "levels/level02/rooms/doors.h"

namespace wm::levels::level02 {

namespace {

// Only set once the door has opened: a game saved while it moved plays it again.
void startpuzm2(GameMc2& g, const rt::ClipPtr& door) {
    door->stop();
    if (!g.flag("asscesscard_hit1")) markButton(door->child("zoom21"));
    if (g.flag("asscesscard_hit1") && !g.flag("puzzlesolved18")) {
        g.enablefalse();
        g.setFlag("puzzlesolved74");
        rt::WeakClip weak = door;
        laterUnderLock(g, 200, [weak] {
            if (rt::ClipPtr d = weak.lock()) d->gotoAndPlay(2);
        });
    } else if (g.flag("puzzlesolved18")) {
        showLastFrame(door);
        showLastFrame(g.child("cardpin"));
    }
}

void stoppuzm2(GameMc2& g, const rt::ClipPtr& door) {
    door->stop();
    markButton(door->child("main3"));
    g.enabletrue();
    g.setFlag("puzzlesolved18");
}

void stopcardpin(GameMc2& g, const rt::ClipPtr& pin) {
    pin->stop();
    g.enabletrue();
}

void startcashroom(GameMc2& g, const rt::ClipPtr& door) {
    door->stop();
    markButton(door->child("zoom42"));
    if (g.flag("blackkey_hit") && !g.flag("puzzlesolved34")) {
        g.enablefalse();
        g.setFlag("puzzlesolved34");
        g.setFlag("puzzlesolved75");
        door->gotoAndPlay(2);
    } else if (g.flag("puzzlesolved34")) {
        showLastFrame(door);
    }
}

void stopcashroom(GameMc2& g, const rt::ClipPtr& door) {
    door->stop();
    g.enabletrue();
    markButton(door->child("main4"));
}

// The code of zoom30 opens it without an animation: frame 2 is the open door.
void startmanroom(GameMc2& g, const rt::ClipPtr& door) {
    door->stop();
    markButton(door->child("zoom30"));
    if (g.flag("puzzlesolved38")) door->gotoAndStop(2);
}

void stopmanroom(GameMc2& g, const rt::ClipPtr& door) {
    door->stop();
    markButton(door->child("main5"));
    g.enabletrue();
}

void bindDoor(GameMc2& g, const char* name, void (*start)(GameMc2&, const rt::ClipPtr&),
              void (*stop)(GameMc2&, const rt::ClipPtr&)) {
    rt::ClipPtr door = g.child(name);
    if (!door) return;
    door->gotoAndStop(1);
    bindEnds(
        door, [&g, start](const rt::ClipPtr& d) { if (start) start(g, d); },
        [&g, stop](const rt::ClipPtr& d) { stop(g, d); });
}

}  // namespace

// cardpin first: the door's first step may show it open.
void enterDoorsOfMain2(GameMc2& g) {
    bindDoor(g, "cardpin", nullptr, stopcardpin);
    bindDoor(g, "puzm2", startpuzm2, stoppuzm2);
    bindDoor(g, "cashroom", startcashroom, stopcashroom);
    bindDoor(g, "manroom", startmanroom, stopmanroom);
}

}  // namespace wm::levels::level02
