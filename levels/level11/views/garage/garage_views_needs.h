// What the close views zoom15 to zoom33 need of the package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level11 {

std::span<const kit::SceneNeeds> garageViewNeeds();

}  // namespace wm::levels::level11
