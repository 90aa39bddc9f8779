/*
 * Gathers what the level needs from its package into one value: the label table, the item names,
 * the sounds, the clues and the scene needs of the rooms and close views.
 */
#include "levels/level02/level02_needs.h"

#include "kit/manifest/need_groups.h"
#include "kit/manifest/needs_registry.h"
#include "levels/level02/level02_clues.h"
#include "levels/level02/rooms/rooms_needs.h"
#include "levels/level02/tables/dial_locks.h"
#include "levels/level02/tables/level_tables.h"
#include "levels/level02/views/a/views_a_needs.h"
#include "levels/level02/views/b/views_b_needs.h"
#include "levels/level02/views/c/views_c_needs.h"

namespace wm::levels::level02 {

namespace {

// The drop rules and dial locks open with the slide; the scene groups name the rest.
constexpr const char* kLevelSounds[] = {kOpeningSound};

// These are the functions, not their results: roomSceneNeeds builds its list on its first call,
// which a constexpr table could not hold.
constexpr kit::SceneNeedsGroup kSceneGroups[] = {roomSceneNeeds, viewSceneNeedsA, viewSceneNeedsB, viewSceneNeedsC};
constexpr kit::SoundGroup kSoundGroups[] = {viewSoundsA, viewSoundsB, viewSoundsC};

}  // namespace

kit::LevelNeeds level02Needs() {
    return kit::joinLevelNeeds({.level = kLevel, .labels = labelTable(), .items = strInventoryObject(),
                                .sceneGroups = kSceneGroups, .sounds = kLevelSounds, .soundGroups = kSoundGroups,
                                .clues = clueNeeds()});
}

// Passes the function itself, so registering builds no list here.
void registerLevel02Needs() { kit::registerLevelNeeds(kLevel, level02Needs); }

}  // namespace wm::levels::level02
