#include "levels/level02/level02_needs.h"

#include <span>
#include <string_view>
#include <vector>

#include "kit/manifest/needs_registry.h"
#include "levels/level02/rooms/rooms_needs.h"
#include "levels/level02/tables/dial_locks.h"
#include "levels/level02/tables/level_tables.h"
#include "levels/level02/views_a/views_a_needs.h"
#include "levels/level02/views_b/views_b_needs.h"
#include "levels/level02/views_c/views_c_needs.h"

namespace wm::levels::level02 {

namespace {

// The drop rules and dial locks open with the slide; the scene groups name the rest.
constexpr const char* kLevelSounds[] = {kOpeningSound};

using SceneSource = std::span<const kit::SceneNeeds> (*)();
using SoundSource = std::span<const char* const> (*)();

constexpr SceneSource kSceneGroups[] = {roomSceneNeeds, viewSceneNeedsA, viewSceneNeedsB, viewSceneNeedsC};
constexpr SoundSource kSoundGroups[] = {viewSoundsA, viewSoundsB, viewSoundsC};

const std::vector<kit::SceneNeeds>& allScenes() {
    static const std::vector<kit::SceneNeeds> scenes = [] {
        std::vector<kit::SceneNeeds> out;
        for (SceneSource group : kSceneGroups)
            for (const kit::SceneNeeds& s : group()) out.push_back(s);
        return out;
    }();
    return scenes;
}

// Each group names the sounds it plays; a sound named twice is one class in the package.
const std::vector<const char*>& allSounds() {
    static const std::vector<const char*> sounds = [] {
        std::vector<const char*> out;
        auto add = [&out](const char* s) {
            for (const char* have : out)
                if (std::string_view(have) == s) return;
            out.push_back(s);
        };
        for (const char* s : kLevelSounds) add(s);
        for (SoundSource group : kSoundGroups)
            for (const char* s : group()) add(s);
        return out;
    }();
    return sounds;
}

}  // namespace

kit::LevelNeeds level02Needs() {
    return {.level = kLevel,
            .labels = labelTable(),
            .pictures = static_cast<int>(strInventoryObject().size()) - 1,
            .scenes = allScenes(),
            .sounds = allSounds()};
}

void registerLevel02Needs() { kit::registerLevelNeeds(kLevel, level02Needs); }

}  // namespace wm::levels::level02
