// What the close views "zoom29" to "zoom60" need of level 3's package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level03 {

std::span<const kit::SceneNeeds> viewSceneNeeds2();
std::span<const char* const> viewSounds2();

}  // namespace wm::levels::level03
