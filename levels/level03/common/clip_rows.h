// Level 3's code locks as rows: dials and a confirm button stepped and checked by the scene (their
// answers in tables/locks), and what each offers at its last frame. A close view and the room copy
// of its clip (the same instance name in the room view) bind the same row; each callback acts on
// the clip it was bound to.
#pragma once

#include <array>
#include <span>

#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc3;
}

namespace wm::levels::level03 {

struct Offer {
    const char* child = nullptr;  // of the clip; nullptr: none
    int picture = 0;
    int reg = 1;
};

struct ClipRow {
    const char* clip;
    std::array<Offer, 2> offers{};  // at the last frame
};

std::span<const ClipRow> clipRows();
const ClipRow* clipRow(const char* clip);

// Where the row is bound: a close view arms its code lock's confirm button; a room copy has none,
// so its dials only turn.
enum class Where { View, Room };

// Binds the row to the level clip's child of its name (stopped there); false when it is absent.
bool bindClipRow(GameMc3& g, const ClipRow& row, Where where);
bool bindClipRow(GameMc3& g, const char* clip, Where where);

}  // namespace wm::levels::level03
