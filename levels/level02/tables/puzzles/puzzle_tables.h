// Start layouts, moves and goals of level 2's ring and tile puzzles. Lists index places from 1
// ([0] unused); picture 1 is the empty place where a puzzle has one. Layouts are never saved: an
// unsolved puzzle starts again from these at every entry.
#pragma once

#include <array>
#include <span>

#include "kit/puzzles/token_path.h"
#include "runtime/display/clip.h"

namespace wm::levels::level02 {

using Neighbours = std::array<int, 8>;  // 0 ends the list

// The white glow on the tiles these puzzles move: alpha 1, blur 10 by 10, outer.
inline constexpr rt::GlowFilter kTileGlow{.color = 0xffffff, .alpha = 1, .blurX = 10, .blurY = 10, .inner = false};
using Moves = kit::Directions;          // the cell each of buttons s1 to s4 leads to; 0: none

// zoom6: three interlocking rings over 40 places, pictures 1 to 3; ring k turns on button n<k>.
std::span<const int> puzz6array();   // start picture by place
std::span<const std::span<const int>> puzz6Rings();
std::span<const int> final_array();  // goal picture by place

// zoom11: a tile slides into the empty neighbour; neighbours are tried in their order.
std::span<const int> frmArr2();
std::span<const Neighbours> cArr2();
std::span<const int> puzz11Goal();

// zoom19: a tile swaps with a place of its own list (never the other way round).
std::span<const int> puzz19arr1();
std::span<const Neighbours> puzz19adjarr();
std::span<const int> puzz19Goal();  // goal picture by place; 0: not looked at

// zoom43: one token steps between cells by four direction buttons.
std::span<const int> puzz43array1();  // 2 marks the token
std::span<const Moves> puzz43adj();
constexpr int kPuzz43GoalCell = 15;

// zoom59: any two tiles swap pictures.
std::span<const int> puzz59arr1();
std::span<const int> puzz59Solved();

}  // namespace wm::levels::level02
