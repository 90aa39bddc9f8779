// Level 9's package needs: every scene's clips, the level's sounds, over its label table, made
// from the rows the view groups read where a row says what a scene holds.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"
#include "kit/scene/bound_views.h"
#include "kit/scene/clue_views.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/staged_views.h"
#include "kit/scene/stateful_views.h"

namespace wm::levels {
class GameMc9;
}

namespace wm::levels::level09 {

kit::LevelNeeds level09Needs();

// Makes them known to the package tools under level 9.
void registerLevel09Needs();

// A view group's rows.
struct GroupRows {
    std::span<const kit::StatefulClip> opened{};
    std::span<const kit::StagedClip> staged{};
    std::span<const kit::PickupView> pickups{};
    std::span<const kit::ClueView> clues{};
    std::span<const kit::BoundView<GameMc9>> bound{};
};
GroupRows viewRows1();    // views/a/
GroupRows viewRows2();    // views/b/
GroupRows closeUpRows();  // close_ups/

}  // namespace wm::levels::level09
