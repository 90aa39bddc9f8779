// How a room view shows the clips of its close views: each a row of data, restored from the
// flags without callbacks (moving them runs nothing of the close views').
#pragma once

#include <array>
#include <span>

namespace wm::levels {
class GameMc6;
}

namespace wm::levels::level06 {

struct Stage {
    const char* flag;   // once this holds ...
    const char* label;  // ... the clip goes here; nullptr: its last frame
};

struct HiddenChild {
    const char* child;  // of the clip; nullptr: the clip itself
    const char* flag;   // hidden once this holds
};

// A clip of the room: stopped; its stages taken in order while their flags hold; once every stage
// is reached, its children hidden by their taken flags. A row with no stages only hides.
struct RoomClip {
    const char* clip;
    std::array<Stage, 3> stages{};
    std::array<HiddenChild, 3> hidden{};
};

void restoreRoomClips(GameMc6& g, std::span<const RoomClip> rows);

}  // namespace wm::levels::level06
