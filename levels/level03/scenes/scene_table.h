// Level 3's scene handlers by label: each scene group's table is made from its rows (the kit's
// engines' and the level's own), every view a row names with the one handler that tries them;
// the kit runs the first one listed.
#pragma once

#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "kit/scene/bound_views.h"
#include "kit/scene/clue_views.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/scene_table.h"
#include "levels/level03/common/stateful_rows.h"
#include "levels/level03/tables/locks.h"

namespace wm::levels {
class GameMc3;
}

namespace wm::levels::level03 {

using SceneEntry = kit::SceneEntry<GameMc3>;
using BoundView = kit::BoundView<GameMc3>;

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

// A group's table: each view its own rows and the level's shared ones (stateful clips, code locks)
// name, once, with view, of those labelled stem + a number from first to last.
template <class... Rows>
std::vector<SceneEntry> groupViews(kit::ViewHandler<GameMc3>* view, std::string_view stem, int first, int last,
                                   const Rows&... rows) {
    std::vector<SceneEntry> out = kit::viewEntries<GameMc3>(view, rows..., statefulClips().rows, codeLocks());
    std::erase_if(out, [&](const SceneEntry& e) {
        const int n = std::string_view(e.label).starts_with(stem) ? std::atoi(e.label + stem.size()) : 0;
        return n < first || n > last;
    });
    return out;
}

}  // namespace wm::levels::level03
