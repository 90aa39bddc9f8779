// What the table-read view engines share: walking a level's rows for a view or a room's copy, and
// arming what plays a waiting clip on (a click or a dial lock).
#pragma once

#include <optional>
#include <span>
#include <string>

#include "kit/game/game_mc.h"
#include "kit/scene/stateful_views.h"

namespace wm::kit {

// A view's rows: the back target of the first, then bind(row, clip) for each whose clip the
// package has. False when no row is the view's.
template <class Row, class Bind>
bool enterRows(GameMc& g, std::span<const Row> rows, const std::string& view, Bind bind) {
    bool found = false;
    for (const Row& row : rows) {
        if (view != row.view) continue;
        if (!found && row.back) g.backFrame = row.back;
        found = true;
        if (rt::ClipPtr clip = g.child(row.clip)) bind(row, clip);
    }
    return found;
}

// The row of a room's copy, found by the clip's name: bind(row, clip). False when none has it.
template <class Row, class Bind>
bool bindCopy(std::span<const Row> rows, const rt::ClipPtr& clip, Bind bind) {
    if (!clip) return false;
    for (const Row& row : rows) {
        if (clip->name() != row.clip) continue;
        bind(row, clip);
        return true;
    }
    return false;
}

// What plays a waiting clip on, as its row says.
struct Opener {
    Opens opens;
    const char* doneFlag;   // the click's flag
    const char* clickArea;  // nullptr: the clip itself
    const char* openLabel;
    const char* sound;
    const char* confirm;    // a lock's confirm button, a child of the clip, unless the lock has a path
};

// The row's lock, found by the level; a missing one is warned about.
std::optional<LockSpec> findLock(GameMc& g, LockLookup lockOf, const StatefulClip& row);
// A lock's confirm button: its path from the level clip, or the child of the clip.
rt::ClipPtr confirmButton(GameMc& g, const LockSpec& lock, const char* confirm, const rt::ClipPtr& clip);
// Arms the click or the lock (ByDrop and PlaysItself arm nothing).
void armOpener(GameMc& g, const Opener& o, const std::optional<LockSpec>& lock, const char* dialStem,
               const rt::ClipPtr& clip);

}  // namespace wm::kit
