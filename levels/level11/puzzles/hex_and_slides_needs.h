// What the hex board of "zoom34" and the tile slides of "zoom63" and "zoom67" need of the package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level11 {

std::span<const kit::SceneNeeds> hexAndSlideNeeds();
// The ten-tile slide of zoom67 with its skip button and the rope pulley, as the close view and the
// store's copy have it.
std::span<const kit::ClipNeed> slide67Needs();

}  // namespace wm::levels::level11
