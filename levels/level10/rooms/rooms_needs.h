// What the room views and item close-ups need of level 10's package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level10 {

std::span<const kit::SceneNeeds> roomSceneNeeds();

}  // namespace wm::levels::level10
