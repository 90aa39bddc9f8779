// A level's package needs gathered from its scene groups, each of which names its own scenes and
// sounds.
#pragma once

#include <span>
#include <vector>

#include "kit/manifest/clip_needs.h"

namespace wm::kit {

using SceneGroup = std::span<const SceneNeeds> (*)();
using SoundGroup = std::span<const char* const> (*)();

// Every scene of the groups, group by group.
std::vector<SceneNeeds> joinScenes(std::span<const SceneGroup> groups);

// The level's own sounds, then each group's; a sound named twice is one class in the package.
std::vector<const char*> joinSounds(std::span<const char* const> own, std::span<const SoundGroup> groups);

}  // namespace wm::kit
