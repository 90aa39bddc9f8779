// What level 1's item close-ups and the final gate of "zoom64" fetch from the level package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level01 {

std::span<const kit::SceneNeeds> itemCloseUpNeeds();

}  // namespace wm::levels::level01
