// The store's tile slides on the kit's sliding tiles: "zoom63" (puzzle_clip3, behind a cover) and
// "zoom67" (puzzle4), each with its skip and hint buttons.
#pragma once

#include "kit/puzzles/sliding_tiles_clip.h"

namespace wm::levels {
class GameMc11;
}

namespace wm::levels::level11 {

const kit::SlidingTilesTable& slidingTiles63();
const kit::SlidingTilesTable& slidingTiles67();

// The ten-tile slide on a puzzle4: the close view's, or the store's copy, which plays the same.
void bindSlide67(GameMc11& g, const rt::ClipPtr& puzzle4);

void zoom63Handler(GameMc11& g);
void zoom67Handler(GameMc11& g);

}  // namespace wm::levels::level11
