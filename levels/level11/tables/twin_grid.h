// The twin-piece grid of "zoom59" (puzzle_sclip2, its cells as1.n1 to as1.n60) as data for the
// kit's twin moves: two mazes of 44 and 16 cells, four pairs of pieces (pictures 2 to 5; 1 is an
// empty cell) and their goal cells.
#pragma once

#include "kit/puzzles/twin_moves.h"

namespace wm::levels::level11 {

constexpr int kTwinCells = 60;

std::span<const kit::GridLayout> twinGridLayouts();
// arr2, from the layouts; a fault in them is named in problem and leaves the table empty
std::span<const kit::Neighbours> twinGridNeighbours(std::string* problem = nullptr);
const kit::TwinTable& twinGrid();

}  // namespace wm::levels::level11
