// A level's drop rules as data: what an item dragged out of the bar does when released over a
// scene. One engine (drop_engine.h) tries them in their order.
#pragma once

#include <array>
#include <span>

namespace wm::kit {

// The area tested against the drag clip (bounding rectangles on the stage).
enum class DropArea {
    Usual,  // the family's usual area: the hit area f (family A) or the whole target
    HitF,   // the target's child f
    Child,  // the target's child named by areaChild
    Whole,  // the whole target
};

enum class ItemUse {
    Single,  // used up: slot freed, bar packed
    Multi,   // one of several uses: slot hidden but kept; the target's middle step shows it again
    Tool,    // no hit flag, used again and again; kept like a multi-use item
};

enum class DropEnds { Usual, Yes, No };

// After the last hole of a socket is filled (and its delay): how the socket moves on.
enum class SocketSolved { PlayFromFrame2, StopAtFrame2, Nothing };

// How a hole shows the piece it took.
enum class HoleFill {
    PlayFromFrame2,  // the hole clip plays its filling
    Opaque,          // the hole, transparent while empty, becomes fully opaque; nothing plays
    Shown,           // the hole, hidden while empty, is shown; nothing plays
};

struct PieceSocket {
    const char* target;                // the socket clip, a child of the level clip
    int holes;                         // children holeStem + 1 to holeStem + holes
    const char* flagStem;              // hole k's flag is flagStem + k
    const char* solvedFlag;
    std::array<int, 8> holeItem{};     // the picture each hole takes; all 0: any of the rule's items
    bool wholeSocketArea = false;      // test the whole socket instead of the hole child
    int solvedDelayMs = 1000;
    SocketSolved solved = SocketSolved::PlayFromFrame2;
    const char* solvedSound = nullptr;
    bool solvedLocksInput = false;
    // The solved step locks before it plays: a callback on the socket's frame 2 may lift the lock
    // at once, and a lock put on after it would then hold for good.
    bool solvedLockFirst = false;
    const char* holeStem = "i";
    HoleFill fill = HoleFill::PlayFromFrame2;
    bool holeLocksInput = false;       // locked before the hole plays; the hole's end lifts it
    // Hole k's flag by name, where the flags do not follow flagStem + k; nullptr: flagStem + k.
    std::array<const char*, 8> holeFlags{};
    // Where the solved socket plays from: this label, else this frame.
    const char* solvedLabel = nullptr;
    int solvedFrame = 2;
    // A socket may also play its holes from a label and (no solvedFlag) move on by its holes' own
    // last frames; the rule's stage is the label it waits at.
    const char* holePlaysFrom = nullptr;  // the hole plays from this label rather than frame 2
    const char* areaChild = nullptr;   // the tested area: this child of the socket
    bool flagBeforeFill = false;       // the hole's own steps count the filled holes as it plays
};

// Rules that fill one target piece by piece: a moment after each, once every flag is set, the
// target plays on.
struct DropGroup {
    std::span<const char* const> flags;
    int delayMs = 0;
    const char* playFrom = nullptr;  // the target's label
};

struct DropRule {
    const char* scene;                 // the level clip's label the rule works in
    std::array<int, 6> items{};        // picture numbers accepted (item id "i" + n); 0 ends the list
    const char* target = nullptr;      // a child of the level clip
    const char* stage = nullptr;       // the target must stand at this label ...
    int stageFrame = 0;                // ... or on this frame (0: no frame test)
    const char* hitFlag = nullptr;     // must be false, set when the rule fires; nullptr: a tool
    std::array<const char*, 4> gates{};  // further flags that must be true
    DropArea area = DropArea::Usual;
    const char* areaChild = nullptr;
    ItemUse use = ItemUse::Single;
    const char* playFrom = nullptr;    // the target plays from this label ...
    int playFromFrame = 0;             // ... or from this frame
    const char* gotoStage = nullptr;   // ... or goes straight to this label and stops there
    const char* playedChild = nullptr; // the target's child of this name plays instead of the target
    const char* setsFlag = nullptr;    // set at every firing: for a rule with no once-flag
    bool locksInput = true;
    bool lockFirst = false;            // locked before the target plays rather than after
    const char* sound = nullptr;       // played at once, or soundDelayMs later
    int soundDelayMs = 0;
    const char* showsChild = nullptr;  // the target's child of this name is shown
    DropEnds ends = DropEnds::Usual;
    const PieceSocket* socket = nullptr;  // set: the rule is the group of a piece socket
    // A closed gate with everything else right shows this child of the level clip at this frame
    // instead of firing (and the item goes back).
    const char* closedGateClip = nullptr;
    int closedGateFrame = 2;
    // The level clip goes to this label as soon as the rule has done the rest, and the release
    // ends there: the scene the rule was tried in is gone.
    const char* leavesFor = nullptr;
    // A socket rule fills only holes firstHole to lastHole (0: from the first / to the last), so
    // two kinds of piece can share one socket, each in its own holes.
    int firstHole = 0;
    int lastHole = 0;
    // A second clip of the level clip plays from thenFrame thenDelayMs after the rule fired.
    const char* thenPlays = nullptr;
    int thenFrame = 2;
    // A child played first: the target itself follows from this label, this long after, unless
    // the player has left the scene meanwhile.
    const char* thenPlayFrom = nullptr;
    int thenDelayMs = 0;
    const DropGroup* group = nullptr;  // the rule is one piece of this group
};

}  // namespace wm::kit
