// The rows of the close views' engines, for the package needs made from them.
#pragma once

#include <span>

#include "kit/scene/clue_views.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/stateful_views.h"

namespace wm::levels::level07 {

struct ViewRows {
    std::span<const kit::StatefulClip> locks;   // each a dial lock's clip, dials s1 ...
    std::span<const kit::StatefulClip> lock23;  // zoom23's, dials q1 to q24
    std::span<const kit::StatefulClip> clips;  // drop targets, sockets and their holes, zoom36's box
    std::span<const kit::ClueView> clues;
    std::span<const kit::PickupView> pickups;
};

ViewRows viewRows();

}  // namespace wm::levels::level07
