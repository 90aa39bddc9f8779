// Finding clips on stage by slash paths of instance names, with "*", "**" and "#N" segments.
#pragma once

#include <string>

#include "runtime/display/clip.h"

namespace wm::app {

rt::ClipPtr findClip(const rt::ClipPtr& from, const std::string& path);

// A readable dump of a clip's subtree: names, frames and labels, one clip a line.
std::string describeTree(const rt::ClipPtr& clip, int maxDepth = 8);

}  // namespace wm::app
