// What "zoom48" to "zoom58" need of the package.
#include "levels/level06/common/need_parts.h"
#include "levels/level06/scenes/scene_groups.h"

namespace wm::levels::level06 {

namespace {

using namespace need_parts;
using kit::ClipNeed;

// Four spanner places on frame 1, each playing its spanner in; the ball and the handle at "a2"
// (frame 7), the handle playing the rest from "a1" on; the opened clip at its last frame.
constexpr ClipNeed kZoom53[] = {
    {.path = "downbtn"},
    {.path = "puzz53", .frames = 10, .labels = {"a2", "a1"}, .labelFrames = {7, 8}, .w = 240, .h = 160},
    {.path = "puzz53/s", .count = 4, .frames = 3, .on = kFirst, .w = 30, .h = 60},
    {.path = "puzz53/mc", .on = {7, 7}},
    {.path = "puzz53/h1", .on = {7, 7}},
};

// The lever's place on frame 1, the rod and its five buttons at "a2", the open clip at its end.
constexpr ClipNeed kZoom57[] = {
    {.path = "downbtn"},
    {.path = "puzz57", .frames = 4, .labels = {"a2"}, .labelFrames = {2}, .w = 240, .h = 160},
    {.path = "puzz57/rod", .frames = 7, .labels = {"a1", "a2", "a3", "a4", "a5", "a6"},
     .labelFrames = {1, 2, 3, 4, 5, 6}, .on = {2, 2}, .w = 160, .h = 20},
    {.path = "puzz57/n", .count = 5, .on = {2, 2}},
};
// Five dials and the confirm button; the handle at "a2" (frame 15); "a3", the open door, last.
constexpr ClipNeed kZoom58[] = {
    {.path = "downbtn"},
    {.path = "puzz58", .frames = 18, .labels = {"a1", "a2", "a3"}, .labelFrames = {2, 15, 18}, .w = 240, .h = 180},
    {.path = "puzz58/n", .count = 5, .frames = 4, .on = kFirst},
    {.path = "puzz58/h1", .on = {15, 15}},
    {.path = "lz58", .frames = 2},
};
// main6's copy of the final door, without a confirm button of its own.
constexpr ClipNeed kMain6Door[] = {
    {.path = "puzz58", .frames = 18, .labels = {"a1", "a2", "a3"}, .labelFrames = {2, 15, 18}, .w = 120, .h = 100},
    {.path = "puzz58/n", .count = 5, .frames = 4, .on = kFirst, .w = 16, .h = 16},
    {.path = "puzz58/h1", .on = {15, 15}},
};

constexpr kit::SceneNeeds kNeeds[] = {
    {"zoom53", kZoom53},
    {"zoom57", kZoom57},
    {"zoom58", kZoom58},
    {"main6", kMain6Door},
};

}  // namespace

std::span<const kit::SceneNeeds> viewNeeds3() { return kNeeds; }

}  // namespace wm::levels::level06
