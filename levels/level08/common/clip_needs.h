// What each view clip of level 8 needs of the package: the close views and item close-ups show
// them, and the rooms show their thumbnails, copies of the same shape.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level08 {

// The clip's needs by its name (its children with it); empty for a name of no view clip.
std::span<const kit::ClipNeed> clipNeeds(const char* clip);
// A room's thumbnail of it: the clip with its frames and labels, and only the items it holds,
// small. Its puzzle works in the close view alone.
std::span<const kit::ClipNeed> thumbNeeds(const char* clip);

}  // namespace wm::levels::level08
