// Level 8's package needs as a whole: the rooms, the two groups of close views and the item
// close-ups, with the level's sounds, over its label table.
#pragma once

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level08 {

kit::LevelNeeds level08Needs();

// Makes them known to the package tools under level 8.
void registerLevel08Needs();

// Each scene group's needs, for the fixture tests of one group.
std::span<const kit::SceneNeeds> roomSceneNeeds();
std::span<const kit::SceneNeeds> viewSceneNeeds1();
std::span<const kit::SceneNeeds> viewSceneNeeds2();
std::span<const kit::SceneNeeds> closeUpSceneNeeds();

}  // namespace wm::levels::level08
