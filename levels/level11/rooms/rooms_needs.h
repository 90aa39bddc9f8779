// What the rooms need of the level package: their hotspots, the pictures of their close views'
// spots with the frames and children the rooms set, and their own stateful clips.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level11 {

std::span<const kit::SceneNeeds> roomSceneNeeds();

}  // namespace wm::levels::level11
