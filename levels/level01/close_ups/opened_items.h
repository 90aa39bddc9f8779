// The item close-ups whose clip opens once and then shows a clue or offers what it held: the card,
// the box, the gloves, the walkie talkie, the book, the weight, the vase, the boat and the box
// with the four-clue lock. One row each, read by the kit's stateful-clip engine; with the two clue
// close-ups and the three of steps of their own they make the group's scene table (opened_items.cpp).
#pragma once

#include <span>

#include "kit/scene/stateful_views.h"

namespace wm::levels::level01 {

std::span<const kit::StatefulClip> openedItemRows();  // for the package needs made from them

}  // namespace wm::levels::level01
