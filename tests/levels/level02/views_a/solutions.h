// Solutions of the puzzles of "zoom6", "zoom11" and "zoom19", for tests that play them through.
#pragma once

#include <utility>
#include <vector>

namespace wm::levels::level02::test {

// Ring buttons to press, in order, that bring the ring puzzle from its start to its goal (found
// by a best-first search; not the shortest).
const std::vector<int>& ringPuzzleSolution();

// The places to press, in order, that bring the sliding tiles from their start to their goal in
// the fewest moves.
const std::vector<int>& slidingTilesSolution();

// The design's fourteen swaps (first place, second place) that solve the tile swap of "zoom19".
const std::vector<std::pair<int, int>>& tileSwapSolution();

}  // namespace wm::levels::level02::test
