// The hex board of "zoom34" (puzzle_clip1) as data for the kit's sliding tiles: 33 cells N1 to
// N33 in rows of six, five, six, five, six and five, five of them empty (picture 1), pieces of
// four kinds (pictures 2 to 5). A piece moves into any empty cell that touches it.
#pragma once

#include "kit/puzzles/sliding_tiles.h"

namespace wm::levels::level11 {

inline constexpr int kHexCells = 33;

const kit::SlideTable& hexBoard();  // arrs1, adjarr1 and the goal layout

}  // namespace wm::levels::level11
