// What level 1's room views fetch from the level package: their hotspots, the pictures of items
// to be taken, their own doors, gates and text boxes, and the copies of close views' clips.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level01 {

std::span<const kit::SceneNeeds> roomNeeds();
std::span<const char* const> roomSounds();

}  // namespace wm::levels::level01
