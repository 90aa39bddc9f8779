// The jewellery shop's seven room views as rows: the hotspots marked on entry, the room copies
// that take their close view's callbacks, and those that only show how far their close view has
// come.
#pragma once

#include <array>
#include <span>

namespace wm::levels::level03 {

struct StillCopy {
    const char* clip;
    const char* doneFlag;   // at its last frame once set
    const char* takenFlag;  // its obj1 hidden once set; nullptr: none
};

// An item lying in the room that is taken in its close view: gone once taken.
struct GoneClip {
    const char* clip = nullptr;
    const char* takenFlag = nullptr;
};

struct RoomRow {
    const char* room;
    std::array<const char*, 20> hotspots{};  // unused entries nullptr
    std::array<const char*, 8> copies{};     // rows of common/clip_table.cpp
    std::array<StillCopy, 5> stills{};
    GoneClip gone{};
};

std::span<const RoomRow> roomRows();
const RoomRow* roomRow(const char* room);

}  // namespace wm::levels::level03
