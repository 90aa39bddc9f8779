// The doors of "main1" and "main3". A door that opens in front of the player records at once that
// it did, so a player who leaves while it moves finds it open.
#include "levels/level02/game_mc2.h"
#include "levels/level02/common/clip_steps.h"
#include "levels/level02/rooms/doors.h"

namespace wm::levels::level02 {

namespace {

void startpuzz8v(GameMc2& g, const rt::ClipPtr& door) {
    markButton(door->child("zoom8"));
    if (g.flag("kingkey_hit") && !g.flag("puzzlesolved8")) {
        g.setFlag("puzzlesolved8");
        g.setFlag("puzzlesolved73");
        door->gotoAndPlay(2);  // with input free
    }
}

void stoppuzz8v(GameMc2& g, const rt::ClipPtr& door) {
    door->stop();
    g.enabletrue();
    markButton(door->child("main2"));
}

void startadoor(const rt::ClipPtr& door) { markButton(door->child("zoom40")); }

}  // namespace

void enterDoorPuzz8v(GameMc2& g) {
    rt::ClipPtr door = g.child("puzz8v");
    if (!door) return;
    door->gotoAndStop(1);
    bindEnds(door, [&g](const rt::ClipPtr& d) { startpuzz8v(g, d); }, [&g](const rt::ClipPtr& d) { stoppuzz8v(g, d); });
    if (g.flag("puzzlesolved8")) showLastFrame(door);
}

// The code of zoom40 opens the door's first stage, the hand print of zoom41 the whole door. Each
// change is recorded as shown, so those views send the player here only the first time.
void enterDoorAdoor(GameMc2& g) {
    rt::ClipPtr door = g.child("adoor");
    if (!door) return;
    door->gotoAndStop(1);
    rt::WeakClip weak = door;
    door->addFrameScript(1, [weak] {
        if (rt::ClipPtr d = weak.lock()) startadoor(d);
    });
    if (g.flag("handprint_hit")) {
        g.setFlag("puzzlesolved76");
        showLastFrame(door);
        markButton(door->child("main6"));
    } else if (g.flag("puzzlesolved33")) {
        g.setFlag("puzzlesolved77");
        door->gotoAndStop(2);
        startadoor(door);  // the way back to the code view stays a button at the first stage
    }
}

}  // namespace wm::levels::level02
