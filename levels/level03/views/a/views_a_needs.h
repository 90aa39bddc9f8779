// What the close views "zoom1" to "zoom28" need of level 3's package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level03 {

// One entry per view and concern; a view may have several entries, which add up.
std::span<const kit::SceneNeeds> viewSceneNeeds1();
std::span<const char* const> viewSounds1();

}  // namespace wm::levels::level03
