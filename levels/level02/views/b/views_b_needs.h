// What the close views "zoom23" to "zoom44" need of level 2's package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level02 {

// One entry per view and clip; a view may have several entries, which add up.
std::span<const kit::SceneNeeds> viewSceneNeedsB();
std::span<const char* const> viewSoundsB();

}  // namespace wm::levels::level02
