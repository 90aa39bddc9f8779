// Room copies: small copies of the close views' stateful clips that a room view shows, under the
// same instance names, set from the flags on every entry. One engine reads the table. It shows a
// step as the kit's room copies do (kit/scene/room_copies.h) but is not the kit's: here each step
// counts on its own, only an unsolved copy shows its places, tiles show their start pictures and
// a solved copy may show a hotspot.
#pragma once

#include <array>
#include <span>

#include "kit/scene/room_copies.h"

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02 {

using kit::CopyStep;

// What an unsolved copy (no step holds) shows of its places.
enum class CopyPlaces {
    None,
    LastFrameWhenFilled,  // each place stopped, at its last frame once its flag is set
    OpaqueWhenFilled,     // each place opaque once its flag is set, fully transparent before
    StartPictures,        // each tile at its start picture
};

// Of the steps that hold, the last one decides.
struct RoomCopy {
    const char* clip;
    std::array<CopyStep, 4> steps{};
    // The solved copy's children mc and mc1 (the items lying in it) hide once these are taken.
    std::array<const char*, 2> itemsTaken{};
    const char* goneWhenTaken = nullptr;  // the copy is the item itself: hidden once taken
    const char* solvedHotspot = nullptr;  // a child hotspot that the solved copy shows
    CopyPlaces places = CopyPlaces::None;
    const char* placeStem = nullptr;      // places placeStem + 1 to placeStem + placeCount
    const char* placeFlagStem = nullptr;  // place k is filled once placeFlagStem + k is set
    int placeCount = 0;
    std::span<const int> (*startPictures)() = nullptr;  // [k] is tile k's picture
};

// Sets one copy from the flags. A copy the room does not hold is passed over.
void showRoomCopy(GameMc2& g, const RoomCopy& copy);

}  // namespace wm::levels::level02
