#include "levels/level06/level06_needs.h"

#include <vector>

#include "kit/manifest/need_groups.h"
#include "kit/manifest/needs_registry.h"
#include "levels/level06/scenes/scene_needs.h"
#include "levels/level06/tables/dial_locks.h"
#include "levels/level06/tables/level_tables.h"

namespace wm::levels::level06 {

namespace {

// The dial locks open with the slide, every click-to-open clip and the levers click.
constexpr const char* kLevelSounds[] = {kOpeningSound, kClickSound};

const std::vector<kit::SceneNeeds>& allScenes() {
    static const std::vector<kit::SceneNeeds> scenes = kit::joinScenes(kSceneNeedGroups);
    return scenes;
}

}  // namespace

kit::LevelNeeds level06Needs() {
    return {.level = kLevel,
            .labels = labelTable(),
            .pictures = static_cast<int>(strInventoryObject().size()) - 1,
            .scenes = allScenes(),
            .sounds = kLevelSounds};
}

void registerLevel06Needs() { kit::registerLevelNeeds(kLevel, level06Needs); }

}  // namespace wm::levels::level06
