// What the close views "zoom1" to "zoom33" need of level 1's package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level01 {

// One entry per view and clip; a view may have several entries, which add up.
std::span<const kit::SceneNeeds> closeViewNeeds1();
std::span<const char* const> closeViewSounds1();

}  // namespace wm::levels::level01
