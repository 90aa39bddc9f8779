// Level 12's scene handlers by label: each scene group lists its handlers in a table, which
// GameMc12 hands the kit.
#pragma once

#include <span>

#include "kit/scene/bound_views.h"
#include "kit/scene/scene_table.h"

namespace wm::levels {
class GameMc12;
}

namespace wm::levels::level12 {

using SceneEntry = kit::SceneEntry<GameMc12>;

std::span<const SceneEntry> roomScenes();    // rooms/: main1 to main4
std::span<const SceneEntry> viewScenesA();  // views/a/: zoom1 to zoom25 but the puzzles'
std::span<const SceneEntry> viewScenesB();  // views/b/: zoom26 to zoom44 but the puzzles' and the truck's; iner<n>
std::span<const SceneEntry> puzzleScenes();  // views/puzzles/: zoom12, zoom22, zoom33
std::span<const SceneEntry> truckScenes();  // views/truck/: zoom40 to zoom42 and the item close-ups there

// The puzzle views' rows, which the rooms' copies of their clips read too.
std::span<const kit::BoundView<GameMc12>> puzzleViews();

}  // namespace wm::levels::level12
