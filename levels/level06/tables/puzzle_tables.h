// The layouts and answers of level 6's puzzles, under the class's names. Lists indexed by number
// keep an empty element 0.
#pragma once

#include <array>
#include <string_view>

#include "kit/puzzles/sliding_tiles.h"

namespace wm::levels::level06 {

// zoom16, logic gates: the start frame of place k (2 even, 3 odd).
inline constexpr std::array<int, 7> puzz16firstarr = {0, 2, 2, 2, 3, 3, 3};

// zoom15, colour counter: presses wanted per colour.
struct ColourCount {
    char colour;  // the button names' letter: r1, r2, g1, ...
    int presses;
};
inline constexpr std::array<ColourCount, 4> puzz15counts = {{{'r', 8}, {'g', 7}, {'y', 5}, {'b', 4}}};

// Tap answers: the names of the buttons pressed, joined in order.
inline constexpr std::string_view puzz20strs = "c1c1c2c1";                                          // zoom20
inline constexpr std::string_view puzz41strs = "n1n2n3n4n5n6n7";                                    // zoom41
inline constexpr std::string_view puzz48strs = "c1c1c1c1c2c2c2c2c2c2c2c2c2c1c1c2c2c2c2c1c1c1c1c1";  // zoom48
inline constexpr std::string_view puzz57strs = "n1n2n3n4n5";                                        // zoom57 rod

// zoom30, sliding tiles on 13 cells: start and goal frames of cell k (1 empty, 10 a plain tile of
// which there are four), and the neighbours of cell k in search order.
inline constexpr int kTileCells = 13;
inline constexpr std::array<int, kTileCells + 1> puzz30mainArray = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
inline constexpr std::array<int, kTileCells + 1> puzz30array = {0, 1, 2, 10, 3, 4, 6, 10, 5, 7, 8, 9, 10, 10};
inline constexpr std::array<int, kTileCells + 1> puzz30goal = {0, 8, 7, 9, 10, 10, 6, 1, 3, 10, 10, 4, 2, 5};
inline constexpr std::array<kit::PlaceList, kTileCells + 1> puzz30adj = {{
    {},
    {2, 4},
    {1, 5},
    {4, 8},
    {3, 1, 5, 7, 9},
    {2, 4, 7, 10, 6},
    {5, 11},
    {4, 5, 9, 10},
    {3, 9},
    {8, 12, 7, 10, 4},
    {9, 7, 5, 13, 11},
    {6, 10},
    {9, 13},
    {10, 12},
}};
inline constexpr kit::SlideTable puzz30tiles{.start = puzz30array, .goal = puzz30goal, .neighbours = puzz30adj};

// zoom32, letter keypad: key n<k> types letter k.
inline constexpr std::string_view strArr = " ABCDEFGHIJKLMNOPQRSTUVWXYZ";  // [0] unused
inline constexpr std::string_view puzz32answer = "ZDRHM";

// zoom49, dot path: the dots in the order they are tapped, and after which right tap each stroke
// of lines is drawn.
inline constexpr std::array<int, 14> puzz49arr = {0, 2, 10, 9, 4, 3, 11, 5, 6, 14, 13, 7, 8, 16};
inline constexpr int kDots = 16;
inline constexpr int kLines = 13;
struct Stroke {
    int atCount;  // puzz49count reaching this
    int firstLine, lastLine;
};
inline constexpr std::array<Stroke, 4> puzz49strokes = {{{4, 1, 3}, {7, 4, 6}, {11, 7, 10}, {14, 11, 13}}};

// zoom33, the ball-and-gate maze.
inline constexpr int LEFT_MOVE = 0;
inline constexpr int RIGHT_MOVE = 1;
inline constexpr int TOP_MOVE = 2;
inline constexpr int DOWN_MOVE = 3;
inline constexpr int GATE_ID_1 = 1;
inline constexpr int GATE_ID_2 = 2;
inline constexpr int TOTAL_COLUMNS = 7;
inline constexpr int TOTAL_ROWS = 9;
inline constexpr std::string_view LEFT_MOVE_RESTRICT_WAY = "2_4";
inline constexpr std::string_view RIGHT_MOVE_RESTRICT_WAY = "1_3";
// row, left column, right column of a gap in a wall; GATE_<n>_POS
inline constexpr std::array<std::string_view, 5> GATE_POS = {"", "2_1_2", "2_3_4", "6_1_2", "6_3_4"};
// row, column, frame of each ball at the start
inline constexpr std::array<std::string_view, 5> INIT_BALL_POSITIONS = {"0_0_2", "3_0_3", "5_1_4", "7_0_5", "7_5_6"};
// row, column, frame of each ball the goal asks for; the other balls may stand anywhere
inline constexpr std::array<std::string_view, 3> GOAL_BALL_POSITIONS = {"0_5_2", "1_4_4", "1_6_3"};
// The ball a cell shows on frame k, at [k - 1] (frame 1: none).
inline constexpr std::array<const char*, 6> BALL_COLOURS = {nullptr, "pink", "violet", "blue", "green", "white"};

}  // namespace wm::levels::level06
