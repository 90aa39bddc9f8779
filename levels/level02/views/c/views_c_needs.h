// What the close views "zoom45" to "zoom67" need of level 2's package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level02 {

// One entry per view and clip; a view may have several entries, which add up.
std::span<const kit::SceneNeeds> viewSceneNeedsC();
std::span<const char* const> viewSoundsC();

}  // namespace wm::levels::level02
