// What level 1's plain controls do, in a player's words: the hit areas a tap opens, the buttons a
// drop leaves to press.
#pragma once

#include <vector>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level01::need_parts {

// The scenes with each control of the table given its words (a copy of the scene's needs, kept for
// the run); the rest as they are.
std::vector<kit::SceneNeeds> withControlWords(std::vector<kit::SceneNeeds> scenes);

}  // namespace wm::levels::level01::need_parts
