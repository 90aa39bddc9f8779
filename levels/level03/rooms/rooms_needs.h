// What the room views "main1" to "main7" need of level 3's package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level03 {

std::span<const kit::SceneNeeds> roomSceneNeeds();

}  // namespace wm::levels::level03
