// Room copies: the small copies of close views' stateful clips that a room view shows under the
// same instance names, set from the flags on every entry. They have no steps of their own and
// hand out nothing: what lies in them is taken in the close view. One engine reads a level's rows.
#pragma once

#include <array>
#include <span>

#include "runtime/display/clip.h"

namespace wm::kit {

class GameMc;

enum class CopyShows { LastFrame, Frame, Stage };

// When flag is set the copy shows this state. A row's steps are a chain: each later step counts
// only while every step before it holds, and the last step that holds decides.
struct CopyStep {
    const char* flag = nullptr;
    CopyShows shows = CopyShows::LastFrame;
    int frame = 0;
    const char* stage = nullptr;
};

constexpr CopyStep copyAtLast(const char* flag) { return {flag, CopyShows::LastFrame}; }
constexpr CopyStep copyAtFrame(const char* flag, int n) { return {flag, CopyShows::Frame, n}; }
constexpr CopyStep copyAtStage(const char* flag, const char* label) { return {flag, CopyShows::Stage, 0, label}; }

// What a copy shows of its places whatever its steps say (holes, levers).
enum class CopyPlaces {
    None,
    OpaqueWhenFilled,  // shown only while no step holds: opaque once its flag is set, transparent before
    FrameWhenFilled,   // always stopped, at placeFrame once its flag is set
};

// A child of a copy hidden once its item is taken.
struct TakenChild {
    const char* child = nullptr;  // nullptr: the copy itself
    const char* takenFlag = nullptr;
};

struct RoomCopy {
    const char* clip;
    std::array<CopyStep, 4> steps{};
    // Once the copy stands at its last frame its children mc and mc1 hide as these are taken.
    std::array<const char*, 2> itemsTaken{};
    const char* goneWhenTaken = nullptr;  // the copy is the item itself: hidden once taken
    const char* stoppedChild = nullptr;   // a child animation held still once a step holds ...
    const char* childLastWhen = nullptr;  // ... and shown at its last frame once this is set
    CopyPlaces places = CopyPlaces::None;
    const char* placeStem = nullptr;      // places placeStem + 1 to placeStem + placeCount
    const char* placeFlagStem = nullptr;  // place k is filled once placeFlagStem + (placeFlagFrom + k - 1) is set
    int placeFlagFrom = 1;
    int placeCount = 0;
    int placeFrame = 0;
    const char* placeFlagEnd = "";  // ... followed by this ("_hit")
    // Children of any name (or the copy) hidden as their items are taken, once every step holds
    // (a copy with no steps: always).
    std::array<TakenChild, 3> takenChildren{};
};

// Sets each row's copy from the flags; a copy the room does not hold is passed over.
void showRoomCopies(GameMc& g, std::span<const RoomCopy> copies);

// Shows the step's state on clip; a stage the clip lacks is warned about.
void showCopyStep(const GameMc& g, const rt::ClipPtr& clip, const CopyStep& step);

}  // namespace wm::kit
