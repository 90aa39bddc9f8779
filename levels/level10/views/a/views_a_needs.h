// What the close views "zoom1" to "zoom15" need of level 10's package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level10 {

std::span<const kit::SceneNeeds> viewSceneNeedsA();

}  // namespace wm::levels::level10
