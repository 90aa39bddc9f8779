// Room copies: small copies of the close views' stateful clips that a room view shows, under the
// same instance names, set from the flags on every entry. One engine reads the table.
#pragma once

#include <array>
#include <span>

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02 {

enum class CopyShows { LastFrame, Frame, Stage };

// When flag is set the copy shows this state. A copy's steps are applied in order, so of those
// that hold the last one decides.
struct CopyStep {
    const char* flag = nullptr;
    CopyShows shows = CopyShows::LastFrame;
    int frame = 0;
    const char* stage = nullptr;
};

// What an unsolved copy (no step holds) shows of its places.
enum class CopyPlaces {
    None,
    LastFrameWhenFilled,  // each place stopped, at its last frame once its flag is set
    OpaqueWhenFilled,     // each place opaque once its flag is set, fully transparent before
    StartPictures,        // each tile at its start picture
};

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
