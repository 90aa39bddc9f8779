#include "levels/level03/level03_needs.h"

#include <vector>

#include "kit/manifest/need_groups.h"
#include "kit/manifest/needs_registry.h"
#include "levels/level03/close_ups/close_ups_needs.h"
#include "levels/level03/rooms/rooms_needs.h"
#include "levels/level03/tables/level_tables.h"
#include "levels/level03/views_1/views_1_needs.h"
#include "levels/level03/views_2/views_2_needs.h"

namespace wm::levels::level03 {

namespace {

// The drop rules of zoom30, zoom39 and zoom58 open with the slide; the groups name the rest.
constexpr const char* kLevelSounds[] = {"episode1_slide"};

constexpr kit::SceneGroup kSceneGroups[] = {roomSceneNeeds, viewSceneNeeds1, viewSceneNeeds2, closeUpSceneNeeds};
constexpr kit::SoundGroup kSoundGroups[] = {viewSounds1, viewSounds2, closeUpSounds};

const std::vector<kit::SceneNeeds>& allScenes() {
    static const std::vector<kit::SceneNeeds> scenes = kit::joinScenes(kSceneGroups);
    return scenes;
}

const std::vector<const char*>& allSounds() {
    static const std::vector<const char*> sounds = kit::joinSounds(kLevelSounds, kSoundGroups);
    return sounds;
}

}  // namespace

kit::LevelNeeds level03Needs() {
    return {.level = kLevel,
            .labels = labelTable(),
            .pictures = static_cast<int>(strInventoryObject().size()) - 1,
            .scenes = allScenes(),
            .sounds = allSounds()};
}

void registerLevel03Needs() { kit::registerLevelNeeds(kLevel, level03Needs); }

}  // namespace wm::levels::level03
