// What the close views zoom35 to zoom58 need of the package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level11 {

std::span<const kit::SceneNeeds> officeViewNeeds();

}  // namespace wm::levels::level11
