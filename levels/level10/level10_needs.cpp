/*
 * Joins level 10's label table, items, scene groups, sounds and clue words into one
 * kit::LevelNeeds, and gives the kit the function that builds it under kLevel.
 */
#include "levels/level10/level10_needs.h"

#include "kit/manifest/need_groups.h"
#include "kit/manifest/needs_registry.h"
#include "levels/level10/level10_clues.h"
#include "levels/level10/rooms/rooms_needs.h"
#include "levels/level10/tables/dial_locks.h"
#include "levels/level10/tables/level_tables.h"
#include "levels/level10/views/a/views_a_needs.h"
#include "levels/level10/views/b/views_b_needs.h"
#include "levels/level10/views/c/views_c_needs.h"

namespace wm::levels::level10 {

namespace {

// The dial locks open with the slide and click on their dials; the final tap clicks too.
constexpr const char* kLevelSounds[] = {kOpeningSound, kClickSound};

constexpr kit::SceneNeedsGroup kSceneGroups[] = {roomSceneNeeds, viewSceneNeedsA, viewSceneNeedsB, viewSceneNeedsC};

}  // namespace

kit::LevelNeeds level10Needs() {
    return kit::joinLevelNeeds({.level = kLevel, .labels = labelTable(), .items = strInventoryObject(),
                                .sceneGroups = kSceneGroups, .sounds = kLevelSounds, .clues = clueNeeds()});
}

// level10Needs is handed over uncalled, so registering joins nothing yet; the tables are read when
// that function is called.
void registerLevel10Needs() { kit::registerLevelNeeds(kLevel, level10Needs); }

}  // namespace wm::levels::level10
