// A level's package needs gathered from its scene groups, each of which names its own scenes and
// sounds.
#pragma once

#include <span>
#include <vector>

#include "kit/manifest/clip_needs.h"

namespace wm::kit {

using SceneNeedsGroup = std::span<const SceneNeeds> (*)();
using SoundGroup = std::span<const char* const> (*)();

// Every scene of the groups, group by group.
std::vector<SceneNeeds> joinScenes(std::span<const SceneNeedsGroup> groups);

// The level's own sounds, then each group's; a sound named twice is one class in the package.
std::vector<const char*> joinSounds(std::span<const char* const> own, std::span<const SoundGroup> groups);

// What a level's needs are made of: its tables, its scene groups and its sounds.
struct LevelNeedParts {
    int level;
    std::span<const LabelRange> labels;
    std::span<const ItemInfo> items;            // [0] is the empty entry
    std::span<const SceneNeedsGroup> sceneGroups;
    std::span<const char* const> sounds{};      // the level's own, before the groups'
    std::span<const SoundGroup> soundGroups{};
    std::span<const ClueNeed> clues{};          // the words of the level's clue clips
    std::span<const WaitNeed> waits{};          // its locks that do not answer yet
};

// The level's needs with its groups joined. They are joined on the level's first call and kept
// for the run, so that the spans the needs hold stay valid; later calls for that level number
// read them (a level has one set of parts).
LevelNeeds joinLevelNeeds(const LevelNeedParts& parts);

}  // namespace wm::kit
