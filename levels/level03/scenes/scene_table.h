// Level 3's scene handlers by label: each scene group lists its handlers in a table, the kit's
// engines' views and the level's own rows among them; the kit runs the first one listed.
#pragma once

#include <span>

#include "kit/scene/clue_views.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/scene_table.h"

namespace wm::levels {
class GameMc3;
}

namespace wm::levels::level03 {

using SceneEntry = kit::SceneEntry<GameMc3>;

std::span<const SceneEntry> roomScenes();     // rooms/: main1 .. main7 and the escape
std::span<const SceneEntry> viewScenes1();    // views/a/: zoom1 .. zoom28
std::span<const SceneEntry> viewScenes2();    // views/b/: zoom29 .. zoom60
std::span<const SceneEntry> closeUpScenes();  // close_ups/: iner1 .. iner18

// A view group's clue and pick-up rows, for the package needs made from them.
struct ViewTables {
    std::span<const kit::ClueView> clues;
    std::span<const kit::PickupView> pickups;
};
ViewTables viewTables1();  // views/a/
ViewTables viewTables2();  // views/b/
ViewTables closeUpTables();

}  // namespace wm::levels::level03
