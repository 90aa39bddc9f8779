#include "levels/level11/level11_needs.h"

#include "kit/manifest/need_groups.h"
#include "kit/manifest/needs_registry.h"
#include "levels/level11/common/need_parts.h"
#include "levels/level11/level11_clues.h"
#include "levels/level11/puzzles/hex_and_slides_needs.h"
#include "levels/level11/tables/dial_locks.h"
#include "levels/level11/tables/level_tables.h"

namespace wm::levels::level11 {

namespace {

// The dial locks open with the cup and click their dials; the scene groups name the rest.
constexpr const char* kLevelSounds[] = {kOpeningSound, kDialClickSound, "epi1slide"};

// What the tables say of every view first: a group's own needs may draw one of them otherwise.
constexpr kit::SceneNeedsGroup kSceneGroups[] = {roomSceneNeeds, need_parts::tableNeeds, closeViewNeeds,
                                                 closeUpNeeds,   hexAndSlideNeeds,       wheelAndGridNeeds};

}  // namespace

kit::LevelNeeds level11Needs() {
    return kit::joinLevelNeeds({.level = kLevel, .labels = labelTable(), .items = strInventoryObject(),
                                .sceneGroups = kSceneGroups, .sounds = kLevelSounds, .clues = clueNeeds()});
}

void registerLevel11Needs() { kit::registerLevelNeeds(kLevel, level11Needs); }

}  // namespace wm::levels::level11
