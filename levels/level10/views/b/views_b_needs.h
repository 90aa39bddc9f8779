// What the close views "zoom16" to "zoom33" need of level 10's package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level10 {

std::span<const kit::SceneNeeds> viewSceneNeedsB();

}  // namespace wm::levels::level10
