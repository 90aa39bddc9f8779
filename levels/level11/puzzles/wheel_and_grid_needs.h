// What the wheel transfer of "zoom52" and the twin-piece grid of "zoom59" need of the package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level11 {

std::span<const kit::SceneNeeds> wheelAndGridNeeds();

}  // namespace wm::levels::level11
