// The scene handlers of "zoom1" to "zoom33" and the binders of the clips that room views show too.
// Each view's own callbacks are in the file of its concept.
#pragma once

#include <span>

#include "kit/scene/clue_views.h"
#include "kit/scene/pickup_views.h"
#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

// Views read from a table, by label: pick-ups, clue views, and the clips that open by a drop, a
// click or a dial lock.
void enterPickupView(GameMc1& g, const char* view);
std::span<const kit::PickupView> pickupViewRows();  // the views that only offer an item
void enterClueView(GameMc1& g, const char* view);
std::span<const kit::ClueView> clueViewRows();  // the views that record a clue on entry
void enterStatefulView(GameMc1& g, const char* view);
bool bindStatefulClip(GameMc1& g, const rt::ClipPtr& clip);  // false: not one of the table's
void enterStagedView(GameMc1& g, const char* view);            // the drain, the saw box
bool bindStagedClip(GameMc1& g, const rt::ClipPtr& clip);     // false: not one of the table's

// Views with their own steps.
void zoom5Handler(GameMc1& g);   // power box
void zoom9Handler(GameMc1& g);   // counter puzzle
void zoom22Handler(GameMc1& g);  // board

void bindFmain2Candy(GameMc1& g, const rt::ClipPtr& clip);
void bindFmain2Board(GameMc1& g, const rt::ClipPtr& clip);

}  // namespace wm::levels::level01
