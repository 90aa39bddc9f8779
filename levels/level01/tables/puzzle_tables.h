// Start and goal tables of level 1's ring, colour-sequence and sliding-tile puzzles. Element 0 of
// each per-tile table is unused, as tiles count from 1.
#pragma once

#include <array>

#include "kit/puzzles/sliding_tiles.h"
#include "runtime/display/clip.h"

namespace wm::levels::level01 {

// Counter puzzle of "zoom9": presses of buttons N1 to N5, in any order.
inline constexpr std::array<int, 6> kCounterPresses = {0, 5, 6, 2, 8, 3};

// Ring puzzle of "zoom34": tiles m1 to m34, each on picture 1 or 2.
inline constexpr std::array<int, 35> frmArr = {
    0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1};
inline constexpr std::array<int, 20> arrWheel0 = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                  11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
inline constexpr std::array<int, 16> arrWheel1 = {21, 22, 23, 14, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 18};
inline constexpr std::array<int, 35> final_array = {
    0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};

// Colour sequence of "zoom35": the buttons S1 to S5 in the order of the thirteen presses.
inline constexpr const char* strs = "S5S4S3S2S1S4S2S1S3S5S2S5S1";

// Sliding-tile puzzle of "zoom46": places m1 to m16, frame 1 being the empty place.
inline constexpr std::array<int, 17> hfrmArr = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1};

// Neighbours in the order they are examined.
inline constexpr std::array<kit::PlaceList, 17> cArr = {{
    {},
    {2, 6},
    {1, 3, 7},
    {2, 4, 8},
    {3, 5, 9},
    {4, 10},
    {1, 7, 11},
    {2, 6, 8, 12},
    {3, 7, 9, 13},
    {4, 8, 10, 14},
    {5, 9, 15},
    {6, 12},
    {11, 7, 13, 16},
    {12, 8, 14, 16},
    {13, 9, 15, 16},
    {10, 14},
    {13, 12, 14},
}};
// The goal picture by place; place 16 is empty.
inline constexpr std::array<int, 17> kTileGoal = {0, 14, 10, 12, 9, 16, 5, 15, 2, 13, 4, 6, 7, 11, 3, 8, 1};

// The glow on a moving tile: white, blur 6 by 6, full strength.
inline constexpr rt::GlowFilter mglow = {.color = 0xffffff, .alpha = 1, .blurX = 6, .blurY = 6};

}  // namespace wm::levels::level01
