// What each of level 1's room views shows from the level's design: its hotspots and arrows, and the
// close views whose clips also stand in the room (the pictures of the items they offer too).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/scene/pickup_views.h"

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

struct RoomRow {
    const char* label;
    // Children of the level clip shown as buttons (hotspots inside doors and gates are shown by
    // the door's own steps).
    std::span<const char* const> hotspots;
    // Close views' stateful clips that stand in the room too, under the same names: bound with
    // their close view's own callbacks, so the room shows each in its present state.
    std::span<const char* const> copies;
    void (*own)(GameMc1& game) = nullptr;  // after the room's doors and text boxes
};

std::span<const RoomRow> roomTable();
const RoomRow* roomRow(const std::string& label);  // null when not a room of level 1
// The pick-ups of the close views whose back arrow leads to the room: their clips stand in it too,
// the item hidden once taken.
std::vector<const kit::PickupView*> pickupsIn(std::string_view room);

}  // namespace wm::levels::level01
