// Level 3's stateful clips that the kit's stateful engine does not cover, as rows: its code locks
// (dials and confirm button stepped and checked by the scene) and the drop targets that restore an
// inner clip or keep a multi-use item at their last frame. How each
// restores itself from its flags on its first frame, what arms it, and what its last frame hands out. A close view and the room copy of its clip
// (the same instance name in the room view) bind the same row; each callback acts on the clip it
// was bound to.
#pragma once

#include <array>
#include <span>

#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc3;
}

namespace wm::levels::level03 {

enum class Opens {
    CodeLock,   // its row in tables/locks, checked by its confirm button
    Drop,       // a drop rule plays it from its waiting stage
};

struct Offer {
    const char* child = nullptr;  // of the clip; nullptr: none
    int picture = 0;
    int reg = 1;
};

struct ClipRow {
    const char* clip;
    Opens opens;
    const char* doneFlag = nullptr;   // Drop: the clip shows its last frame once set
    std::array<Offer, 2> offers{};    // at the last frame
    const char* innerClip = nullptr;  // Drop: a child that played first, restored with the clip
    // A multi-use item the drop kept in the bar: shown again at the last frame, or taken out
    // once its last use is done.
    int keepsItem = 0;
    const char* itemUsedUpWhen = nullptr;
};

std::span<const ClipRow> clipRows();
const ClipRow* clipRow(const char* clip);

// Where the row is bound: a close view arms its code lock's confirm button; a room copy has none,
// so its dials only turn.
enum class Where { View, Room };

// Binds the row to the level clip's child of its name (stopped there); false when it is absent.
bool bindClipRow(GameMc3& g, const ClipRow& row, Where where);
bool bindClipRow(GameMc3& g, const char* clip, Where where);

// A room copy that only shows how far its close view has come: last frame once done, its item
// hidden once taken; no callbacks, no pick-up.
void showStill(GameMc3& g, const char* clip, const char* doneFlag, const char* takenFlag);

}  // namespace wm::levels::level03
