// Level 3's code locks (tables/locks) on their clips: dials and a confirm button stepped and checked
// by the scene, and the item each offers at its last frame. A close view and the room copy of its
// clip (the same instance name in the room view) bind the same row; each callback acts on the clip
// it was bound to.
#pragma once

#include "levels/level03/tables/locks.h"

namespace wm::levels {
class GameMc3;
}

namespace wm::levels::level03 {

// Where the row is bound: a close view arms its code lock's confirm button; a room copy has none,
// so its dials only turn.
enum class Where { View, Room };

// Binds the row to the level clip's child of its name (stopped there); false when it is absent.
bool bindCodeLock(GameMc3& g, const CodeLockRow& lock, Where where);

// The view's code lock: the back arrow, then the lock bound. False when no lock is the view's.
bool codeLockView(GameMc3& g, const char* label);

}  // namespace wm::levels::level03
