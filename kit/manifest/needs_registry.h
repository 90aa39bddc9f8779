// Each level makes its package needs known by number, so that tools find them without knowing
// the level's own headers.
#pragma once

#include <optional>

#include "kit/manifest/clip_needs.h"
#include "kit/manifest/needs.h"

namespace wm::kit {

using LevelNeedsSource = LevelNeeds (*)();

// Registering a level again replaces its source.
void registerLevelNeeds(int level, LevelNeedsSource source);
// The level's needs, or nothing when it registered none.
std::optional<LevelNeeds> registeredLevelNeeds(int level);

// A level's whole package needs, the kit's with its own, as the package checker and the game hold
// a package against them: those the level registered, or nothing when it registered none.
std::optional<Needs> registeredPackageNeeds(int level);
// For a level that registered none: its class's label table and item pictures with the kit's.
Needs tablePackageNeeds(int level, const LevelTables& tables);

}  // namespace wm::kit
