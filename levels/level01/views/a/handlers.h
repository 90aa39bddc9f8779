// The rows of "zoom1" to "zoom33" that the kit's engines read, the views with steps of their own,
// and the binders of the clips that room views show too. Each view's own callbacks are in the file
// of its concept.
#pragma once

#include <span>

#include "kit/scene/clue_views.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/staged_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level01/scenes/scene_table.h"
#include "runtime/display/clip.h"

namespace wm::levels::level01 {

std::span<const kit::PickupView> pickupViewRows();  // the views that only offer an item
std::span<const kit::ClueView> clueViewRows();      // the views that record a clue on entry
const kit::StatefulClips& statefulViews1();  // the clips that open by a drop, a click or a dial lock
const kit::StagedClips& stagedViews1();      // the drain and the saw box

// Views with their own steps: zoom5 the power box, zoom9 the counter puzzle, zoom22 the board.
kit::SceneHandler<GameMc1> zoom5Handler, zoom9Handler, zoom22Handler;

kit::ClipBinder<GameMc1> bindFmain2Candy, bindFmain2Board;

}  // namespace wm::levels::level01
