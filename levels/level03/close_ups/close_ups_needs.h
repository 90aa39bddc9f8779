// What the item close-ups "iner1" to "iner18" need of level 3's package.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level03 {

std::span<const kit::SceneNeeds> closeUpSceneNeeds();
std::span<const char* const> closeUpSounds();

}  // namespace wm::levels::level03
