// Doors and gates of the room views: shut, with a hotspot that leads to the close view that opens
// them, or open, with the way through shown as a button. A door whose opening was done elsewhere
// (a drop, a code) opens in front of the player as the room is entered, or stands open once it
// has. One row a door, read by one engine.
#pragma once

#include <span>
#include <string>

namespace wm::kit {

class GameMc;

struct Door {
    const char* room;                     // the room view whose handler binds it
    const char* clip;                     // a path from the level clip
    const char* openedFlag = nullptr;     // set: the door stands open on entry
    int openFrame = 0;                    // where it stands open; 0: its last frame
    const char* shutHotspot = nullptr;    // a child shown as a button on the shut door ...
    bool shutHotspotUntilTriggered = false;  // ... only while its trigger is unset
    const char* openHotspot = nullptr;    // a child shown as a button on the open door
    // opening in front of the player
    const char* trigger = nullptr;        // set while the door is shut: it opens as the room is entered
    bool opensOnClick = false;            // a click on the shut door opens it at once, for good ...
    bool clickPlays = false;              // ... or plays its opening from frame 2
    bool recordsAtStart = false;          // openedFlag is set as it starts to open, not once open
    const char* startSets = nullptr;      // a flag set as it starts to open (views that lead here read it)
    bool locksInput = false;              // the input lock holds while it opens
    int delayMs = 0;                      // it starts this long after the room is entered
    const char* sound = nullptr;          // played as it opens
    const char* alsoOpen = nullptr;       // another clip (a path) shown at its last frame with it
    bool unlocksWhenOpen = true;          // its last frame gives input back
};

// A level's doors, and its form of them.
struct Doors {
    std::span<const Door> rows;
    bool wholeButtons = false;      // a hotspot takes clicks under its own name, not a child's
    bool rewinds = false;           // a door is put back on frame 1 before it is bound
    bool oneFrameRunsBoth = false;  // a door of one frame runs both steps there; else only the last
};

// The room's doors, in the rows' order. False when no row is the room's.
bool enterDoors(GameMc& g, const Doors& set, const std::string& room);

}  // namespace wm::kit
