// The clips of one scene (or one class) as a tree of nested names, each sized and its children
// placed inside it.
#pragma once

#include <string>
#include <vector>

#include "kit/manifest/needs.h"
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
};

// The tree of the needs' paths; top-level nodes in the order first named.
std::vector<ClipNode> clipTree(const std::vector<kit::Need>& clips);

// Marks every node of the tree by the rules, in the scene given.
void markTree(std::vector<ClipNode>& nodes, const RoleRules& rules, const std::string& scene,
              const Marking* parent = nullptr);

// The frames of the node's symbol: its need's, and as many as its labels and children's spans ask.
int framesOf(const ClipNode& node);

// Sizes the node from its need, its marking or its children, placing the children inside it. A
// hotspot is never smaller than the minimum. Children on frames apart may share a place.
void measure(ClipNode& node);

// Where, inside the measured node or below it, a clip a player taps or reads (a hotspot, a clue)
// and a sibling shown with it overlap: one line naming both, by their paths. Only clips the level
// gave a place can.
std::vector<std::string> overlapFaults(const ClipNode& node);

// Whether the clip is one a player taps or reads, which nothing beside it may cover.
bool mustStandClear(const ClipNode& node);

}  // namespace wm::tools
