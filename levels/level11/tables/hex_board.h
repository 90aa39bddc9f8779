// The hex board of "zoom34" (puzzle_clip1) as data for the kit's tiles: 33 cells N1 to
// N33 in rows of six, five, six, five, six and five, five of them empty (picture 1), pieces of
// four kinds (pictures 2 to 5). A piece moves into any empty cell that touches it.
#pragma once

#include "kit/puzzles/sliding_tiles.h"
#include "kit/puzzles/tile_swap_clip.h"

namespace wm::levels::level11 {

inline constexpr int kHexCells = 33;

const kit::SlideTable& hexBoard();  // arrs1, adjarr1 and the goal layout

// The board's clip binding on the kit's tile swap: a piece chosen glows, an empty cell next to it
// takes it (both glide, shrink, and trade pictures at home), any other empty cell is refused with
// a shrink, and a piece as the second choice lets the first go. The board alone refuses the
// pointer meanwhile: the back arrow and the hint stay live. The right layout solves the board
// once the smashed paper's clue was seen; it plays on to the lever at once.
const kit::TileSwapTable& hexSwap();

}  // namespace wm::levels::level11
