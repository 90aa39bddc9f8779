// The room views "main1" to "main4": each shows small copies of its close views' clips under the
// same names and binds to them the close views' own rows and steps, so every drawer, box and
// puzzle stands as the flags say; with the house door, the doors of "main2" and "main3" and the
// ways between the rooms.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level12 {

std::span<const kit::SceneNeeds> roomSceneNeeds();
std::span<const char* const> roomSounds();

}  // namespace wm::levels::level12
