// What the item close-ups need of the package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level11 {

std::span<const kit::SceneNeeds> closeUpNeeds();

}  // namespace wm::levels::level11
