// What the hex board of "zoom34" and the tile slides of "zoom63" and "zoom67" need of the package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level11 {

std::span<const kit::SceneNeeds> hexAndSlideNeeds();

}  // namespace wm::levels::level11
