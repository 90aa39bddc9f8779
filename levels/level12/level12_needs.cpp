/*
 * Joins the level's tables, scene groups, sounds and clues into one kit::LevelNeeds, and registers
 * the function that builds it under kLevel, the same number the result carries.
 */
#include "levels/level12/level12_needs.h"

#include "kit/manifest/need_groups.h"
#include "kit/manifest/needs_registry.h"
#include "levels/level12/level12_clues.h"
#include "levels/level12/views/puzzles/puzzle_clips.h"
#include "levels/level12/rooms/rooms.h"
#include "levels/level12/tables/level_tables.h"
#include "levels/level12/tables/sounds.h"
#include "levels/level12/views/truck/truck_views.h"
#include "levels/level12/views/a/views_a.h"
#include "levels/level12/views/b/views_b.h"

namespace wm::levels::level12 {

namespace {

// The arrows, pick-ups and dials sound everywhere; the scene groups name the rest.
constexpr const char* kLevelSounds[] = {kArrowClick, kItemCollect, kDialClick, kSlide};

// A scene group missing from this list, or from the sound list below it, adds nothing to the
// joined needs.
constexpr kit::SceneNeedsGroup kSceneGroups[] = {roomSceneNeeds, viewSceneNeedsA, viewSceneNeedsB, puzzleSceneNeeds, truckSceneNeeds};
constexpr kit::SoundGroup kSoundGroups[] = {roomSounds, viewSoundsA, viewSoundsB, puzzleSounds, truckSounds};

}  // namespace

kit::LevelNeeds level12Needs() {
    return kit::joinLevelNeeds({.level = kLevel, .labels = labelTable(), .items = strInventoryObject(),
                                .sceneGroups = kSceneGroups, .sounds = kLevelSounds, .soundGroups = kSoundGroups,
                                .clues = clueNeeds()});
}

// Hands over the function itself, not its result, so registering does not build the needs here.
void registerLevel12Needs() { kit::registerLevelNeeds(kLevel, level12Needs); }

}  // namespace wm::levels::level12
