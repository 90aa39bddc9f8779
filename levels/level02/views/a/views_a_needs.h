// What the close views "zoom1" to "zoom22" need of level 2's package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level02 {

// One entry per view and concern; a view may have several entries, which add up.
std::span<const kit::SceneNeeds> viewSceneNeedsA();
std::span<const char* const> viewSoundsA();

}  // namespace wm::levels::level02
