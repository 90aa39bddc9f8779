// What "zoom33" to "zoom47" need of the package beside what their rows and locks say.
#include <deque>
#include <string>
#include <vector>

#include "levels/level06/common/need_parts.h"
#include "levels/level06/scenes/scene_needs.h"
#include "levels/level06/tables/puzzle_tables.h"

namespace wm::levels::level06 {

namespace {

using namespace need_parts;
using kit::ClipNeed;

// Seven numbered buttons on frame 1; the opened box with the multimeter at its end.
constexpr ClipNeed kZoom41[] = {
    {.path = "puzz41", .frames = 4, .w = 300, .h = 120},
    {.path = "puzz41/n", .count = 7, .on = kFirst, .numberWords = true},
    {.path = "puzz41/mc", .on = kEnd},
};
// Four levers, children of the level clip, each pulled down over its frames.
constexpr ClipNeed kZoom45[] = {
    {.path = "l", .count = 4, .frames = 4, .w = 40, .h = 100},
};

// Three holes on frame 1; the maze on frame 2: 63 cells n0 to n62 in its 9 rows of 7, with a gap
// where each wall stands, each cell with its selection mark; eight gate clips and four direction
// buttons beside them; the open box with the clue paper at its end. A cell's frame names its ball.
constexpr int kCells = 63, kColumns = 7;
constexpr double kCellW = 36, kCellH = 26, kPitchX = 40, kPitchY = 28, kWallGap = 14;

constexpr double cellX(int column) { return 6 + column * kPitchX + (column >= 2 ? kWallGap : 0) + (column >= 4 ? kWallGap : 0); }

// The cells and their marks, whose paths live for the run (the needs point into them).
std::vector<ClipNeed> cellsAndMarks() {
    static std::deque<std::string> paths;
    std::vector<ClipNeed> out;
    for (int k = 0; k < kCells; ++k) {
        const std::string& cell = paths.emplace_back("puzz33/n" + std::to_string(k));
        out.push_back({.path = cell.c_str(), .frames = 6, .on = {2, 2}, .x = cellX(k % kColumns),
                       .y = 6 + (k / kColumns) * kPitchY, .w = kCellW, .h = kCellH, .frameWords = BALL_COLOURS});
        // a bright strip across the top of the cell, over what it shows
        out.push_back({.path = paths.emplace_back(cell + "/mcHighLight").c_str(), .x = 0, .y = 0, .w = kCellW, .h = 7,
                       .overlay = true, .role = kit::ClipRole::Plain});
    }
    return out;
}
constexpr ClipNeed kZoom33[] = {
    {.path = "puzz33", .frames = 4, .x = 180, .y = 58, .w = 440, .h = 256},  // between the top buttons and the bar
    {.path = "puzz33/i", .count = 3, .on = kFirst},
    {.path = "puzz33/b", .count = 3, .frames = 2, .on = {2, 2}, .w = 12, .h = 24},
    {.path = "puzz33/y", .count = 2, .frames = 2, .on = {2, 2}, .w = 12, .h = 24},
    {.path = "puzz33/r", .count = 2, .frames = 2, .on = {2, 2}, .w = 12, .h = 24},
    {.path = "puzz33/w1", .frames = 2, .on = {2, 2}, .w = 12, .h = 24},
    {.path = "puzz33/s0", .on = {2, 2}, .words = "\u25c0"}, {.path = "puzz33/s1", .on = {2, 2}, .words = "\u25b6"},
    {.path = "puzz33/s2", .on = {2, 2}, .words = "\u25b2"}, {.path = "puzz33/s3", .on = {2, 2}, .words = "\u25bc"},
    {.path = "puzz33/mc", .on = kEnd},
    // the goal in words, left of the maze below the back arrow
    {.path = "puzz33/goal", .on = {2, 2}, .x = -176, .y = 50, .w = 170, .h = 150, .role = kit::ClipRole::Plain},
};

// 27 two-state dials
constexpr ClipNeed kZoom37[] = {
    {.path = "puzz37", .frames = 4, .labels = {"a1"}, .labelFrames = {2}, .x = 130, .y = 60, .w = 520, .h = 200},
};
// the buckle's place on frame 1, its handle at "a2" (frame 103)
constexpr ClipNeed kZoom39[] = {
    {.path = "puzz39", .frames = 105, .labels = {"a1", "a2", "a3"}, .labelFrames = {1, 103, 105}},
    {.path = "puzz39/h1", .on = {103, 103}},
};
constexpr ClipNeed kZoom40[] = {{.path = "puzz40", .frames = 4}};
constexpr ClipNeed kZoom43[] = {
    {.path = "puzz43", .frames = 11, .labels = {"a1", "a2", "a3"}, .labelFrames = {1, 9, 11}},
    {.path = "puzz43/hit", .on = {9, 9}},
};
// opened by its handle to the five holes at "a2" (frame 13)
constexpr ClipNeed kZoom47[] = {
    {.path = "puzz47", .frames = 15, .labels = {"a1", "a2", "a3"}, .labelFrames = {1, 13, 15}, .w = 260, .h = 120},
    {.path = "puzz47/h1", .on = kFirst},
    {.path = "puzz47/i", .count = 5, .on = {13, 13}},
};

}  // namespace

std::span<const kit::SceneNeeds> viewNeeds2() {
    static const std::vector<ClipNeed> cells = cellsAndMarks();
    const kit::SceneNeeds own[] = {
        {"zoom33", kZoom33}, {"zoom37", kZoom37}, {"zoom39", kZoom39}, {"zoom40", kZoom40}, {"zoom43", kZoom43},
        {"zoom47", kZoom47}, {"zoom41", kZoom41}, {"zoom33", cells},   {"zoom45", kZoom45},
    };
    static const std::vector<kit::SceneNeeds> scenes = groupNeeds(viewRows2(), own);
    return scenes;
}

}  // namespace wm::levels::level06
