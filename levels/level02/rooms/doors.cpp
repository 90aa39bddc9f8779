// The doors between the bank's rooms. A door that opens in front of the player records at once
// that it did (but the first of "main2"), so a player who leaves while it moves finds it open.
#include "kit/scene/doors.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/common/clip_steps.h"
#include "levels/level02/rooms/doors.h"

namespace wm::levels::level02 {

namespace {

// The game's callbacks: startpuzz8v and stoppuzz8v, startpuzm2 and stoppuzm2, stopcardpin,
// startcashroom and stopcashroom, startmanroom and stopmanroom.
constexpr kit::Door kDoors[] = {
    // the key at zoom8 opens it as the player comes back, with input free
    {.room = "main1", .clip = "puzz8v", .openedFlag = "puzzlesolved8", .shutHotspot = "zoom8", .openHotspot = "main2",
     .trigger = "kingkey_hit", .recordsAtStart = true, .startSets = "puzzlesolved73"},
    // cardpin first: the door's first step may show it open. The access card (zoom21) and the key
    // (zoom42) send the player here at once, and the door opens in front of them; the first door
    // records only once it has opened, so a game saved while it moved plays it again.
    {.room = "main2", .clip = "cardpin"},
    {.room = "main2", .clip = "puzm2", .openedFlag = "puzzlesolved18", .shutHotspot = "zoom21",
     .shutHotspotUntilTriggered = true, .openHotspot = "main3", .trigger = "asscesscard_hit1",
     .startSets = "puzzlesolved74", .locksInput = true, .delayMs = 200, .alsoOpen = "cardpin"},
    {.room = "main2", .clip = "cashroom", .openedFlag = "puzzlesolved34", .shutHotspot = "zoom42",
     .openHotspot = "main4", .trigger = "blackkey_hit", .recordsAtStart = true, .startSets = "puzzlesolved75",
     .locksInput = true},
    // the code of zoom30 opens it without an animation: frame 2 is the open door
    {.room = "main2", .clip = "manroom", .openedFlag = "puzzlesolved38", .openFrame = 2, .shutHotspot = "zoom30",
     .openHotspot = "main5"},
};

constexpr kit::Doors kDoorSet{.rows = kDoors, .wholeButtons = true, .rewinds = true, .oneFrameRunsBoth = true};

void startadoor(const rt::ClipPtr& door) { markButton(door->child("zoom40")); }

}  // namespace

void enterDoors(GameMc2& g, const char* room) { kit::enterDoors(g, kDoorSet, room); }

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
