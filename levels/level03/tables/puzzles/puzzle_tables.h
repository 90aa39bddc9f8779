// Start layouts, moves and goals of level 3's puzzles. Lists index places from 1 ([0] unused).
// Layouts are never saved: each entry starts a puzzle again from these.
#pragma once

#include <array>
#include <span>

namespace wm::levels::level03 {

using Neighbours = std::array<int, 6>;  // 0 ends the list

// zoom16: ten tiles N1 to N10; a tile swaps pictures with a neighbour (pictures 1 to 5).
inline constexpr int kSwapTiles = 10;
std::span<const int> arrs2();              // start picture by tile
std::span<const int> final_array2();       // goal picture by tile
std::span<const Neighbours> adjarr2();     // both ways

// zoom50: 23 cells N1 to N23; a picture slides into an empty neighbour (frame 5 is empty).
inline constexpr int kSlideCells = 23;
inline constexpr int kSlideEmpty = 5;
std::span<const int> arr1z50();            // start frame by cell
std::span<const int> final_array7();       // goal frame by cell
std::span<const Neighbours> adjz50();      // tried in this order

// zoom55: the four buttons in the order they must be pressed.
inline constexpr const char* strs1 = "n1n2n3n4";

// zoom56: 22 places i1 to i22 (frame 9 is empty); two rings of eight and six pipes to the outer places.
inline constexpr int kRingPlaces = 22;
inline constexpr int kRingEmpty = 9;
struct Pipe {
    const char* clip;  // way1 .. way6
    int ringPlace;
    int outerPlace;
    int goal;          // the picture the outer place must show
};
std::span<const int> array4();                     // start picture by place
std::span<const std::array<int, 8>> ringPlaces();  // ring 1 (button n1), ring 2 (button n2)
std::span<const Pipe> pipes();

}  // namespace wm::levels::level03
