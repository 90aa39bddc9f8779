// The hex board of "zoom34" and the store's tile slides of "zoom63" and "zoom67": one binding each
// for the run of the level class object (hex_and_slides.cpp).
#pragma once

#include "kit/puzzles/game_puzzle_host.h"
#include "kit/puzzles/sliding_tiles_clip.h"
#include "kit/puzzles/tile_swap_clip.h"

namespace wm::levels {
class GameMc11;
}

namespace wm::levels::level11 {

struct HexAndSlides {
    explicit HexAndSlides(kit::GameMc& level);

    kit::GamePuzzleHost host;
    kit::TileSwapClip hex34;        // zoom34
    kit::SlidingTilesClip slide63;  // zoom63
    kit::SlidingTilesClip slide67;  // zoom67
};

// The ten-tile slide on a puzzle4: the close view's, or the store's copy, which plays the same.
void bindSlide67(GameMc11& g, const rt::ClipPtr& puzzle4);

}  // namespace wm::levels::level11
