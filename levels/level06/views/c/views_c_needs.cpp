// What "zoom48" to "zoom58" need of the package beside what their rows and locks say.
#include "levels/level06/common/need_parts.h"
#include "levels/level06/scenes/scene_needs.h"

namespace wm::levels::level06 {

namespace {

using namespace need_parts;
using kit::ClipNeed;

// Four spanner places on frame 1, each playing its spanner in; the ball and the handle at "a2"
// (frame 7), the handle playing the rest from "a1" on; the opened clip at its last frame.
constexpr ClipNeed kZoom53[] = {
    {.path = "puzz53", .frames = 10, .labels = {"a2", "a1"}, .labelFrames = {7, 8}, .w = 240, .h = 160},
    {.path = "puzz53/s", .count = 4, .frames = 3, .on = kFirst, .w = 30, .h = 60},
    {.path = "puzz53/mc", .on = {7, 7}},
    {.path = "puzz53/h1", .on = {7, 7}},
};

// The lever's place on frame 1, the rod and its five buttons at "a2", the open clip at its end.
constexpr ClipNeed kZoom57[] = {
    {.path = "puzz57", .frames = 4, .labels = {"a2"}, .labelFrames = {2}, .w = 240, .h = 160},
    {.path = "puzz57/rod", .frames = 7, .labels = {"a1", "a2", "a3", "a4", "a5", "a6"},
     .labelFrames = {1, 2, 3, 4, 5, 6}, .on = {2, 2}, .w = 160, .h = 20},
    {.path = "puzz57/n", .count = 5, .on = {2, 2}, .numberWords = true},
};
// Five dials and the confirm button; the handle at "a2" (frame 15); "a3", the open door, last.
constexpr ClipNeed kZoom58[] = {
    {.path = "puzz58", .frames = 18, .labels = {"a1", "a2", "a3"}, .labelFrames = {2, 15, 18}, .w = 240, .h = 180},
    {.path = "puzz58/h1", .on = {15, 15}},
};
// main6's copy of the final door, without a confirm button of its own.
constexpr ClipNeed kMain6Door[] = {
    {.path = "puzz58", .frames = 18, .labels = {"a1", "a2", "a3"}, .labelFrames = {2, 15, 18}, .w = 120, .h = 100},
    {.path = "puzz58/n", .count = 5, .frames = 4, .on = kFirst, .w = 16, .h = 16},
    {.path = "puzz58/h1", .on = {15, 15}},
};

// two buttons and the display n1 on frame 1; the two items at the end
constexpr ClipNeed kZoom48[] = {
    {.path = "puzz48", .frames = 4, .w = 200, .h = 100},
    {.path = "puzz48/c", .count = 2, .on = kFirst, .numberWords = true},
    {.path = "puzz48/n1", .frames = 3, .on = kFirst},
    {.path = "puzz48/mc", .on = kEnd}, {.path = "puzz48/mc1", .on = kEnd},
};
// opened at "a1" by hit; 16 dots and 13 lines at "a2"; opened on at "a3" by h1
constexpr ClipNeed kZoom49[] = {
    {.path = "puzz49", .frames = 8, .labels = {"a1", "a2", "a3", "a4"}, .labelFrames = {1, 3, 5, 8}, .x = 200, .y = 58,
     .w = 380, .h = 256},
    {.path = "puzz49/hit", .on = {1, 1}},
    {.path = "puzz49/n", .count = 16, .on = {3, 3}, .w = 24, .h = 24, .numberWords = true},  // as the clue names them
    {.path = "puzz49/w", .count = 13, .frames = 2, .on = {3, 3}, .w = 20, .h = 8},
    {.path = "puzz49/h1", .on = {5, 5}},
};
constexpr ClipNeed kZoom51[] = {
    {.path = "puzz51", .frames = 4, .labels = {"a1"}, .labelFrames = {2}, .w = 320, .h = 100},
};
constexpr ClipNeed kZoom54[] = {
    {.path = "puzz54", .frames = 4, .w = 200, .h = 100},
    {.path = "puzz54/i", .count = 2, .on = kFirst},
    {.path = "puzz54/mc", .on = kEnd}, {.path = "puzz54/mc1", .on = kEnd},
};
constexpr ClipNeed kZoom55[] = {
    {.path = "puzz55", .frames = 4, .labels = {"a1"}, .labelFrames = {2}, .w = 220, .h = 100},
};

constexpr kit::SceneNeeds kNeeds[] = {
    {"zoom48", kZoom48}, {"zoom49", kZoom49}, {"zoom51", kZoom51}, {"zoom53", kZoom53}, {"zoom54", kZoom54},
    {"zoom55", kZoom55}, {"zoom57", kZoom57}, {"zoom58", kZoom58}, {"main6", kMain6Door},
};

}  // namespace

std::span<const kit::SceneNeeds> viewNeeds3() {
    static const std::vector<kit::SceneNeeds> scenes = groupNeeds(viewRows3(), kNeeds);
    return scenes;
}

}  // namespace wm::levels::level06
