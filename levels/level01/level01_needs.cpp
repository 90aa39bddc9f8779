#include "levels/level01/level01_needs.h"

#include "kit/manifest/need_groups.h"
#include "kit/manifest/needs_registry.h"
#include "levels/level01/views/a/views_a_needs.h"
#include "levels/level01/views/b/views_b_needs.h"
#include "levels/level01/close_ups/close_ups_needs.h"
#include "levels/level01/level01_clues.h"
#include "levels/level01/rooms/rooms_needs.h"
#include "levels/level01/tables/level01_tables.h"
#include "levels/level01/tables/sounds.h"

namespace wm::levels::level01 {

namespace {

// Sounds the tables and puzzles play besides those a scene group names: the drop rules' and the
// puzzles' openings, the arrows, pick-ups and dials.
constexpr const char* kLevelSounds[] = {kArrowClick,    kItemCollect, kDialClick, kSlide,
                                        kDrawerOpening, kCupboardDoor, kDoorOpen, kDoorOpenGate};

// The puzzles' clips are declared with the close views that show them ("zoom34", "zoom35",
// "zoom46") and copied into "main6" and "main9" by the rooms.
constexpr kit::SceneNeedsGroup kSceneGroups[] = {closeViewNeeds1, closeViewNeeds2, roomNeeds, itemCloseUpNeeds};
constexpr kit::SoundGroup kSoundGroups[] = {closeViewSounds1, closeViewSounds2, roomSounds};

}  // namespace

kit::LevelNeeds level01Needs() {
    return kit::joinLevelNeeds({.level = 1, .labels = labelTable(), .items = strInventoryObject(),
                                .sceneGroups = kSceneGroups, .sounds = kLevelSounds, .soundGroups = kSoundGroups,
                                .clues = clueNeeds(), .waits = waitNeeds()});
}

void registerLevel01Needs() { kit::registerLevelNeeds(1, level01Needs); }

}  // namespace wm::levels::level01
