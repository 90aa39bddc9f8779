// The clips of one scene (or one class) as a tree of nested names, each sized and its children
// placed inside it.
#pragma once

#include <string>
#include <vector>

#include <optional>

#include "kit/manifest/needs.h"
#include "tools/levelpkg/engine/clue_look.h"
#include "tools/levelpkg/engine/layout.h"
#include "tools/levelpkg/engine/roles.h"

namespace wm::tools {

inline constexpr double kCopyScale = 0.5;  // a room's copy of a close view's clip is drawn so

struct ClipNode {
    std::string name;   // instance name
    kit::Need need;     // as declared, or the defaults of a parent the paths only imply
    std::vector<ClipNode> children;  // in the order the needs first name them
    Box box;            // size, and once placed, position in the parent's space
    Marking mark;       // what it is for, which sets its look and its size when the need gives none
    double scale = 1;   // drawn at this scale in its scene (a room's copy of a close view's clip)
    // it is drawn this many times smaller on the screen (a room's copy, 1 / scale), so its words
    // (and their boxes) are larger in its own space: what a player reads on it stays readable
    double wordsScale = 1;
    double band = 0;    // the height of the words along its top (a clue's, a text box's, a copy's name)
    bool brief = false; // a copy in a crowded room: its lock says "Locked" alone (its view says until what)
};

struct FrameRange {
    int first, last;
};

// The frames a drop place takes items on, where those are some of its frames only and it has no
// words of its own besides (a clue's on a frame of its own may follow): its words and its look as
// a place stand there alone, and what it shows on its other frames keeps clear of its band only
// where it shares a frame with words there.
std::optional<FrameRange> takesFrames(const ClipNode& node);
// The frames after those, where such a place says what was done there (Need::done); none when it
// takes items up to its last frame, has nothing to say or holds a clip that stands there.
std::optional<FrameRange> doneFrames(const ClipNode& node);

// A drop place that is a child of the clip the rules stage (its hit area f), taking items on some
// of the frames it stands on there only: the clip's frames before those, the taking frames and
// those after, each possibly empty (first > last). The clip draws the place's look and words on
// them itself, so that they go once the place takes nothing more; the place still stands, unseen,
// on all its frames, for the drop's test of its bounds and for the taps it takes.
struct StagedPlace {
    FrameRange before, takes, after;
};
std::optional<StagedPlace> stagedPlace(const ClipNode& child, int parentFrames);

// The tree of the needs' paths; top-level nodes in the order first named.
std::vector<ClipNode> clipTree(const std::vector<kit::Need>& clips);

// Marks every node of the tree by the rules, in the scene given.
void markTree(std::vector<ClipNode>& nodes, const RoleRules& rules, const std::string& scene,
              const Marking* parent = nullptr);

// The frames of the node's symbol: its need's, and as many as its labels and children's spans ask.
int framesOf(const ClipNode& node);

// Sets the words scale of the node and of all it holds.
void setWordsScale(ClipNode& node, double wordsScale);

// The frames a popup shows on: those its children (a close button) stand on, when they stand on
// some of its frames only, so that a text box draws nothing once closed; else all its frames.
FrameRange openFrames(const ClipNode& node);
// Whether the popup shows on some of its frames only.
bool closesAway(const ClipNode& node);

// The words along the top of a clip, one band under the other: a room copy's name, a clue's or a
// text box's words, and a lock's "Locked until ...".
struct WordBands {
    std::optional<ClueLook> name, clue, note, locked;
    bool nameOver = false;  // the name is drawn over the copy's middle: nothing in it is read or tapped
    double nameH() const { return name && !nameOver ? name->h : 0; }
    double wordsTop() const { return nameH(); }  // the clue's or the text box's
    double lockedTop() const { return nameH() + (clue ? clue->h : 0) + (note ? note->h : 0); }
    double height() const { return lockedTop() + (locked ? locked->h : 0); }
};
WordBands wordBands(const ClipNode& node);

// Sizes the node from its need, its marking or its children, placing the children inside it. A
// hotspot is never smaller than the minimum. Children on frames apart may share a place.
void measure(ClipNode& node);

// Where, inside the measured node or below it, a clip a player taps or reads (a hotspot, a clue)
// and a sibling shown with it overlap, or a child stands over its parent's words: one line naming
// both, by their paths. Only clips the level gave a place can.
std::vector<std::string> overlapFaults(const ClipNode& node);

// Whether the clip is one a player taps or reads, which nothing beside it may cover.
bool mustStandClear(const ClipNode& node);

}  // namespace wm::tools
