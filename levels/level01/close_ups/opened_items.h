// The item close-ups whose clip opens once and then shows a clue or offers what it held: the card,
// the box, the gloves, the walkie talkie, the book, the weight, the vase, the boat and the box
// with the four-clue lock. One row each, read by the kit's stateful-clip engine.
#pragma once

#include <span>

#include "kit/scene/stateful_views.h"
#include "levels/level01/scenes/scene_table.h"

namespace wm::levels::level01 {

// The close-up's handler, given its label: its clip stopped (unless it plays by itself) and its
// two steps bound. Then the close-ups "iner4" and "iner8", which only record their clue.
kit::ViewHandler<GameMc1> enterOpenedItem, enterItemClue;
std::span<const kit::StatefulClip> openedItemRows();  // for the package needs made from them

}  // namespace wm::levels::level01
