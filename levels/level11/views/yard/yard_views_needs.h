// What the yard's close views need of the package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level11 {

std::span<const kit::SceneNeeds> yardViewNeeds();

}  // namespace wm::levels::level11
