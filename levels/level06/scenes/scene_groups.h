// Level 6's scene groups, each a folder with its handlers (and the package needs it declares,
// scenes/scene_needs.h).
#pragma once

#include <initializer_list>

#include "levels/level06/scenes/scene_table.h"

namespace wm::levels::level06 {

std::span<const SceneEntry> roomScenes();        // rooms/: main1 .. main12
std::span<const SceneEntry> emptyViewScenes();   // views without content: zoom17, zoom23, zoom42, ...
std::span<const SceneEntry> viewScenes1();       // views/a/: zoom1 .. zoom32
std::span<const SceneEntry> viewScenes2();       // views/b/: zoom33 .. zoom47
std::span<const SceneEntry> viewScenes3();       // views/c/: zoom48 .. zoom58
std::span<const SceneEntry> closeUpScenes();     // close_ups/: iner1 .. iner11

inline constexpr std::initializer_list<SceneGroupTable> kSceneGroupTables = {
    roomScenes, emptyViewScenes, viewScenes1, viewScenes2, viewScenes3, closeUpScenes};

}  // namespace wm::levels::level06
