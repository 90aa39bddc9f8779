// Each level makes its package needs known by number, so that tools find them without knowing
// the level's own headers.
#pragma once

#include <optional>

#include "kit/manifest/clip_needs.h"

namespace wm::kit {

using LevelNeedsSource = LevelNeeds (*)();

// Registering a level again replaces its source.
void registerLevelNeeds(int level, LevelNeedsSource source);
// The level's needs, or nothing when it registered none.
std::optional<LevelNeeds> registeredLevelNeeds(int level);

}  // namespace wm::kit
