// What the close views zoom60 to zoom76 need of the package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level11 {

std::span<const kit::SceneNeeds> storeViewNeeds();

}  // namespace wm::levels::level11
