// Clips that wait on their first frame until a drop, a click or a dial lock opens them, and whose
// last frame gives input back, records what was found, takes used items out of the bar, offers
// what lay inside and may lead back into the room. One row a clip, read by one engine; a level
// hands it its rows and the way to find a row's dial lock in its own lock table.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "kit/drop/socket_holes.h"
#include "runtime/display/clip.h"

namespace wm::kit {

class GameMc;

enum class Opens {
    ByDrop,       // a drop rule plays it
    ByClick,      // a click on it (or on its click area) plays it from its open label
    ByLock,       // a dial lock on its dials; a four-clue lock where the lock names four clues
    PlaysItself,  // never stopped: it plays from frame 1 on every visit, and only its last frame acts
};

// How a solved lock's confirm button looks on a later visit.
enum class ConfirmLook { AsItIs, Frame2, LastFrame };

// A dial lock as the level's lock table knows it.
struct LockSpec {
    int dials = 0;
    std::span<const int> answer;         // [k] is dial k's frame; [0] unused
    const char* solvedFlag = nullptr;
    std::array<const char*, 4> clues{};  // one clue flag, four for a four-clue lock, or none
    const char* playLabel = nullptr;     // nullptr: the row's openLabel
    const char* confirmPath = nullptr;   // the confirm button, a path from the level clip (stopped
                                         // on entry); nullptr: the row's confirm child of the clip
    const char* sound = nullptr;         // nullptr: the row's sound
    const char* clickSound = nullptr;    // the dials' own click: family D's, or each lock's in family C (openLock1)
};

// An item lying in the clip's child, offered at the last frame until taken.
struct Reward {
    const char* child = nullptr;      // nullptr: the clip itself
    int picture = 0;                  // 0: no reward
    const char* takenFlag = nullptr;  // nullptr: the item table's
    int reg = 1;                      // the pick-up register
};

// The rewards one clip hands out (a view may hold up to three), and the usual one: a single item
// lying in one child.
using Rewards = std::array<Reward, 3>;
constexpr Rewards rewardIn(const char* child, int picture) { return {{{.child = child, .picture = picture}}}; }

// A multi-use item: at a clip's middle frame it leaves the bar once all its uses are done, else it
// comes back.
struct MultiUse {
    int picture;
    std::array<const char*, 3> uses;  // unused entries nullptr
};

// Where the level goes at the last frame: only from the view itself (a room's copy stays).
struct ReturnTo {
    const char* room = nullptr;
    const char* whileUnset = nullptr;  // only while this flag is unset ...
    const char* onceSet = nullptr;     // ... or once this one is set
    int delayMs = 0;                   // a step of the view: leaving it meanwhile drops it
    const char* sets = nullptr;        // set as the level goes back (a first end's flag)
};

// A level's own step on a clip, after the kit's steps at that frame (a puzzle of its own that
// plays the clip on, an arrow dial at its end).
using OwnStep = void (*)(GameMc& g, const rt::ClipPtr& clip);

// A place between a clip's ends where it waits again as on its first frame: a clip done with its
// first wait is restored there instead of at its last frame, and from there it goes on once its
// own flag is set or what it arms plays it on.
struct WaitStop {
    const char* label = nullptr;      // the stop's label, or
    int frame = 0;                    // its frame; neither: the clip has no stop
    const char* doneFlag = nullptr;   // set: on to next at once (ByLock: nullptr means the lock's solved flag)
    const char* next = nullptr;       // the label it goes on to; nullptr: the last frame
    Opens opens = Opens::ByDrop;      // ByClick: on clickArea, with the row's sound; ByLock: the row's lock
    const char* clickArea = nullptr;  // ByClick: the child taking the click; nullptr: the clip itself
    const char* openLabel = nullptr;  // ByClick: played from here; nullptr: the row's openLabel
    OwnStep whileWaiting = nullptr;   // the level's own step while it waits there
    const char* returnsTo = nullptr;  // then the level goes back to this room (only from the view itself)
};

struct StatefulClip {
    const char* view;             // the close view or item close-up that binds it
    const char* back = nullptr;   // where that view's back arrow leads; nullptr: left as it is
    const char* clip;             // a child of the level clip
    Opens opens = Opens::ByDrop;
    const char* doneFlag = nullptr;  // set: the clip shows its last frame at once (ByLock: nullptr
                                     // means the lock's solved flag)
    const char* sound = "";          // played as a click or a lock opens it
    // ByClick
    const char* clickArea = nullptr;  // the child taking the click; nullptr: the clip itself
    const char* openLabel = "a1";     // it plays from here once opened (ByLock too, unless the lock says)
    // ByLock
    const char* lock = nullptr;       // the lock's name in the level's table; nullptr: the view's lock
    const char* confirm = "lock1";    // the confirm button, a child of the clip
    ConfirmLook solvedLook = ConfirmLook::AsItIs;
    const char* armedOnceSet = nullptr;  // armed only once this is set; before, its dials rest on frame 1
    // A socket's holes, shown on the first frame while the clip waits: opaque once the hole's flag
    // is set (a piece dropped there), transparent before.
    SocketHoles holes{};
    OwnStep whileWaiting = nullptr;   // the first frame while not done, before the kit arms its opener
    WaitStop stop{};                  // a second wait between the ends
    // the middle frame (none when the clip is not longer than it)
    int middleFrame = 0;
    const MultiUse* multiUse = nullptr;
    bool middlePauses = false;        // the clip waits there, with input given back
    // the last frame
    const char* setsFlag = nullptr;   // a clue or state found inside
    std::array<int, 4> takesOut{};    // pictures leaving the bar; 0: none
    std::array<const char*, 2> lastNeeds{};  // setsFlag and takesOut wait for these flags too
    Rewards rewards{};
    ReturnTo returnTo{};
    // a multi-use item that comes back to the bar, or leaves it, at the last frame
    const MultiUse* multiUseAtEnd = nullptr;
    int bringsBack = 0;  // a picture whose slot shows again (a multi-use item a drop hid); 0: none
    OwnStep atLast = nullptr;  // the level's own step, after the kit's, before any return
    const StatefulClip* inside = nullptr;  // a clip within it (a lock behind its door), bound by
                                           // its own row of the same set at the last frame
    // A child that plays before the clip does (a drop rule's played child): held still on the
    // first frame, and shown at its own last frame once the clip is done.
    const char* heldChild = nullptr;
};

// The row of a clip its dial lock opens and whose confirm button, once solved, shows its last frame
// (or the look given) on later visits: the lock form most rows of a level have, said once. The rest
// of the row stands as written.
constexpr StatefulClip lockedClip(StatefulClip row, ConfirmLook solvedLook = ConfirmLook::LastFrame) {
    row.opens = Opens::ByLock;
    row.solvedLook = solvedLook;
    return row;
}

using LockLookup = std::optional<LockSpec> (*)(const StatefulClip& row);

// A level's rows for one scene group, and how it binds them.
struct StatefulClips {
    std::span<const StatefulClip> rows;
    LockLookup lockOf = nullptr;     // ByLock rows: their lock
    const char* dialStem = "N";      // dials N1, N2, ... of a lock clip
    bool oneFrameRunsBoth = false;   // a clip of one frame runs both steps there; else only the last
    // A lock whose confirm button the scene lacks (a room's copy of the clip) is left unarmed: its
    // dials would otherwise open it without the confirm.
    bool lockNeedsConfirm = false;
};

// A view's handler: the back target of its first row, then every row of the view bound on its
// clip (a clip the package lacks binds nothing: the package checker proves the names). False when
// no row is the view's.
bool enterStatefulView(GameMc& g, const StatefulClips& set, const std::string& view);
// A room's copy of a row's clip, found by its name, bound the same way. False, nothing bound,
// when no row has that clip.
bool bindStatefulCopy(GameMc& g, const StatefulClips& set, const rt::ClipPtr& clip);

// Offers the reward's item in clip: hidden once taken, else armed on its register. A missing child
// is warned about.
void offerReward(GameMc& g, const rt::ClipPtr& clip, const Reward& reward);

}  // namespace wm::kit
