// Level 6's scene groups, each a folder with its handlers and the package needs it declares.
#pragma once

#include "kit/manifest/need_groups.h"
#include "levels/level06/scenes/scene_table.h"

namespace wm::levels::level06 {

std::span<const SceneEntry> roomScenes();        // rooms/: main1 .. main12
std::span<const SceneEntry> emptyViewScenes();   // views without content: zoom17, zoom23, zoom42, ...
std::span<const SceneEntry> viewScenes2();       // views_2/: zoom33 .. zoom47
std::span<const SceneEntry> viewScenes3();       // views_3/: zoom48 .. zoom58

std::span<const kit::SceneNeeds> roomSceneNeeds();
std::span<const kit::SceneNeeds> emptyViewNeeds();
std::span<const kit::SceneNeeds> viewNeeds2();
std::span<const kit::SceneNeeds> viewNeeds3();

inline constexpr SceneGroupTable kSceneGroupTables[] = {roomScenes, emptyViewScenes, viewScenes2, viewScenes3};
inline constexpr kit::SceneGroup kSceneNeedGroups[] = {roomSceneNeeds, emptyViewNeeds, viewNeeds2, viewNeeds3};

}  // namespace wm::levels::level06
