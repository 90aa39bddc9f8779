// What the close views zoom60 to zoom76 need of the package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level11 {

std::span<const kit::SceneNeeds> storeViewNeeds();
// The box of zoom62 with its key hole and the file, as the close view and the store's copy have it.
std::span<const kit::ClipNeed> gasRodBoxNeeds();

}  // namespace wm::levels::level11
