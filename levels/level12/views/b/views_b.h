// Close views "zoom26" to "zoom44" (but the twin discs of "zoom33", in puzzles/, and the truck's,
// in views/truck/) and the item close-ups with clips of their own: their rows on the kit's view engines,
// and the drag levers of "zoom27". The room views bind the same rows to the copies they show.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/staged_views.h"
#include "kit/scene/stateful_views.h"

namespace wm::levels::level12 {

const kit::StatefulClips& statefulClipsB();
const kit::StagedClips& stagedClipsB();
std::span<const kit::PickupView> pickupsB();

std::span<const kit::SceneNeeds> viewSceneNeedsB();
std::span<const char* const> viewSoundsB();

}  // namespace wm::levels::level12
