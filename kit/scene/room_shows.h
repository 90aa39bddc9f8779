// A room view's pictures of its close views' spots, set from the flags on every entry: rows of
// "this clip shows that, once (or while not) this flag", applied in order, so a later row wins over
// an earlier one on the same clip. One engine reads the rows; a clip the package lacks is passed
// over (the package checker proves the names).
#pragma once

#include <span>
#include <string>
#include <vector>

namespace wm::kit {

class GameMc;

enum class RoomShow {
    Stop,       // stopped where it stands
    LastFrame,  // stopped on its last frame
    Frame,      // stopped on frame
    Label,      // stopped on the frame of label name
    Hidden,     // made invisible
    Mark,       // its child name takes the button look (the dispatcher takes the tap by name)
    HideChild,  // its child name made invisible
    SetsFlag,   // the flag name set and saved
    Offer,      // the item picture lying in its child name: hidden once taken, else offered (register 1)
};

struct RoomRow {
    const char* room;
    const char* clip;                // a path from the level clip
    RoomShow show;
    const char* when = nullptr;      // the flag that must be set; nullptr: always
    bool whileUnset = false;         // the flag must be unset instead
    int frame = 0;                   // Frame
    const char* name = nullptr;      // Label, Mark, HideChild, Offer: the label or child; SetsFlag: the flag
    int picture = 0;                 // Offer
};

// The rows with a Stop row before the first row of each clip a LastFrame, Frame or Label row names
// (unless that row is one): a clip shown on a frame once a flag is set stands still until then.
std::vector<RoomRow> stoppedFirst(std::span<const RoomRow> rows);

// Applies the room's rows. False when no row is the room's.
bool showRoom(GameMc& g, std::span<const RoomRow> rows, const std::string& room);

}  // namespace wm::kit
