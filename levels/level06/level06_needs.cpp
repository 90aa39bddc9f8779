#include "levels/level06/level06_needs.h"

#include "kit/manifest/need_groups.h"
#include "kit/manifest/needs_registry.h"
#include "levels/level06/level06_clues.h"
#include "levels/level06/scenes/scene_needs.h"
#include "levels/level06/tables/dial_locks.h"
#include "levels/level06/tables/level_tables.h"

namespace wm::levels::level06 {

namespace {

// The dial locks open with the slide, every click-to-open clip and the levers click.
constexpr const char* kLevelSounds[] = {kOpeningSound, kClickSound};

}  // namespace

kit::LevelNeeds level06Needs() {
    return kit::joinLevelNeeds({.level = kLevel, .labels = labelTable(), .items = strInventoryObject(),
                                .sceneGroups = kSceneNeedGroups, .sounds = kLevelSounds, .clues = clueNeeds()});
}

void registerLevel06Needs() { kit::registerLevelNeeds(kLevel, level06Needs); }

}  // namespace wm::levels::level06
