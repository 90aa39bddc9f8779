// What each of level 1's room views shows from the level's design: its hotspots and arrows, the
// close views whose clips also stand in the room, and the pictures of items already taken.
#pragma once

#include <span>
#include <string>

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

// A clip whose child "oc" (the item) is hidden once the item's taken flag is set.
struct TakenPicture {
    const char* clip;
    const char* takenFlag;
};

struct RoomRow {
    const char* label;
    // Children of the level clip shown as buttons (hotspots inside doors and gates are shown by
    // the door's own steps).
    std::span<const char* const> hotspots;
    // Close views' stateful clips that stand in the room too, under the same names: bound with
    // their close view's own callbacks, so the room shows each in its present state.
    std::span<const char* const> copies;
    std::span<const TakenPicture> taken;
    void (*own)(GameMc1& game) = nullptr;  // after the room's doors and text boxes
};

std::span<const RoomRow> roomTable();
const RoomRow* roomRow(const std::string& label);  // null when not a room of level 1

}  // namespace wm::levels::level01
