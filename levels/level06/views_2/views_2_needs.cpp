// What "zoom33" to "zoom47" need of the package.
#include "levels/level06/common/need_parts.h"
#include "levels/level06/scenes/scene_groups.h"

namespace wm::levels::level06 {

namespace {

using namespace need_parts;
using kit::ClipNeed;

// Seven buttons on frame 1; the opened box with the multimeter at its end.
constexpr ClipNeed kZoom41[] = {
    {.path = "downbtn"},
    {.path = "puzz41", .frames = 4, .w = 300, .h = 120},
    {.path = "puzz41/n", .count = 7, .on = kFirst},
    {.path = "puzz41/mc", .on = kEnd},
};
// Four levers, children of the level clip, each pulled down over its frames.
constexpr ClipNeed kZoom45[] = {
    {.path = "downbtn"},
    {.path = "l", .count = 4, .frames = 4, .w = 40, .h = 100},
};

// Three holes on frame 1; the maze on frame 2: 63 cells n0 to n62, each with its selection mark,
// eight gate clips and four direction buttons; the open box with the clue paper at its end.
constexpr ClipNeed kZoom33[] = {
    {.path = "downbtn"},
    {.path = "puzz33", .frames = 4, .x = 220, .y = 70, .w = 360, .h = 300},
    {.path = "puzz33/i", .count = 3, .on = kFirst},
    {.path = "puzz33/n0", .frames = 6, .on = {2, 2}, .w = 20, .h = 20},
    {.path = "puzz33/n", .count = 62, .frames = 6, .on = {2, 2}, .w = 20, .h = 20},
    {.path = "puzz33/b", .count = 3, .frames = 2, .on = {2, 2}, .w = 12, .h = 24},
    {.path = "puzz33/y", .count = 2, .frames = 2, .on = {2, 2}, .w = 12, .h = 24},
    {.path = "puzz33/r", .count = 2, .frames = 2, .on = {2, 2}, .w = 12, .h = 24},
    {.path = "puzz33/w1", .frames = 2, .on = {2, 2}, .w = 12, .h = 24},
    {.path = "puzz33/s0", .on = {2, 2}}, {.path = "puzz33/s1", .on = {2, 2}},
    {.path = "puzz33/s2", .on = {2, 2}}, {.path = "puzz33/s3", .on = {2, 2}},
    {.path = "puzz33/mc", .on = kEnd},
};

constexpr kit::SceneNeeds kNeeds[] = {
    {"zoom33", kZoom33},
    {"zoom41", kZoom41},
    {"zoom45", kZoom45},
};

}  // namespace

std::span<const kit::SceneNeeds> viewNeeds2() { return kNeeds; }

}  // namespace wm::levels::level06
