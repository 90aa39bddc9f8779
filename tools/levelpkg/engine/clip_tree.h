// The clips of one scene (or one class) as a tree of nested names, each sized and its children
// placed inside it.
#pragma once

#include <string>
#include <vector>

#include "kit/manifest/needs.h"
#include "tools/levelpkg/engine/layout.h"

namespace wm::tools {

struct ClipNode {
    std::string name;   // instance name
    kit::Need need;     // as declared, or the defaults of a parent the paths only imply
    std::vector<ClipNode> children;  // in the order the needs first name them
    Box box;            // size, and once placed, position in the parent's space
};

// The tree of the needs' paths; top-level nodes in the order first named.
std::vector<ClipNode> clipTree(const std::vector<kit::Need>& clips);

// Sizes the node from its need or its children, placing the children inside it.
void measure(ClipNode& node);

}  // namespace wm::tools
