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
    std::span<const kit::StatefulClip> clips;   // drop targets, sockets, zoom36's box
    std::span<const kit::StatefulClip> holes;   // the sockets' holes
    std::span<const kit::ClueView> clues;
    std::span<const kit::PickupView> pickups;
    std::span<const kit::StatefulClip> closeUps;  // the item close-ups' clips (rooms/ending.cpp)
};

ViewRows viewRows();
std::span<const kit::StatefulClip> closeUpRows();

// Each ball of zoom27's socket shows exactly while its hit flag holds: in the view until the pair
// is in, in the room's copy always.
void showBalls27(kit::GameMc& g, const rt::ClipPtr& socket);

}  // namespace wm::levels::level07
