// Where each close view's back arrow leads, said once: the views' handlers, their back arrows and
// the rooms' hotspots all read it.
#pragma once

#include <span>
#include <string_view>

namespace wm::levels::level11 {

// A close view and the room its back arrow downbtn leads to (and whose hotspot opens it).
struct BackArrow {
    const char* view;
    const char* room;
};

// Every close view but zoom18 (a stub: its back arrow is left as it was), in view order.
std::span<const BackArrow> backArrows();
// The room a view's back arrow leads to; nullptr for any other label.
const char* backRoomOf(std::string_view label);

}  // namespace wm::levels::level11
