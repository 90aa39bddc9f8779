// What level 2's room views and item close-ups need of the level package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level02 {

// One entry per scene and concern; a scene may have several entries, which add up.
std::span<const kit::SceneNeeds> roomSceneNeeds();

}  // namespace wm::levels::level02
