// The jewellery shop's seven room views as rows: the hotspots marked on entry and the room copies
// that take their close view's callbacks (those that only show how far their close view has come
// are room shows, in rooms.cpp).
#pragma once

#include <array>
#include <span>

namespace wm::levels::level03 {

// An item lying in the room that is taken in its close view: gone once taken.
struct GoneClip {
    const char* clip = nullptr;
    const char* takenFlag = nullptr;
};

struct RoomRow {
    const char* room;
    std::array<const char*, 20> hotspots{};  // unused entries nullptr
    std::array<const char*, 8> copies{};     // rows of common/clip_table.cpp
    GoneClip gone{};
};

std::span<const RoomRow> roomRows();
const RoomRow* roomRow(const char* room);

}  // namespace wm::levels::level03
