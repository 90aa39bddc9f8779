/*
 * Joins the level's labels, item names, scene groups, sounds, clues and waits into one LevelNeeds,
 * and registers the function that does this under kLevel.
 */
#include "levels/level03/level03_needs.h"

#include "kit/manifest/need_groups.h"
#include "kit/manifest/needs_registry.h"
#include "levels/level03/close_ups/close_ups_needs.h"
#include "levels/level03/level03_clues.h"
#include "levels/level03/rooms/rooms_needs.h"
#include "levels/level03/tables/level_tables.h"
#include "levels/level03/views/a/views_a_needs.h"
#include "levels/level03/views/b/views_b_needs.h"

namespace wm::levels::level03 {

namespace {

// The drop rules of zoom30, zoom39 and zoom58 open with the slide; the groups name the rest.
constexpr const char* kLevelSounds[] = {"episode1_slide"};

constexpr kit::SceneNeedsGroup kSceneGroups[] = {roomSceneNeeds, viewSceneNeeds1, viewSceneNeeds2, closeUpSceneNeeds};
// One group fewer than the scenes have: the rooms bring scene needs but no sound group.
constexpr kit::SoundGroup kSoundGroups[] = {viewSounds1, viewSounds2, closeUpSounds};

}  // namespace

kit::LevelNeeds level03Needs() {
    // waitNeeds() builds its list on the first call and returns that same list afterwards.
    return kit::joinLevelNeeds({.level = kLevel, .labels = labelTable(), .items = strInventoryObject(),
                                .sceneGroups = kSceneGroups, .sounds = kLevelSounds, .soundGroups = kSoundGroups,
                                .clues = clueNeeds(), .waits = waitNeeds()});
}

// Passes the function itself, not a finished LevelNeeds.
void registerLevel03Needs() { kit::registerLevelNeeds(kLevel, level03Needs); }

}  // namespace wm::levels::level03
