// What the close views "zoom34" to "zoom67" need of level 10's package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level10 {

std::span<const kit::SceneNeeds> viewSceneNeedsC();

}  // namespace wm::levels::level10
