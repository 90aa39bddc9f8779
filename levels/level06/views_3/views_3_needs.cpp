// What "zoom48" to "zoom58" need of the package.
#include "levels/level06/common/need_parts.h"
#include "levels/level06/scenes/scene_groups.h"

namespace wm::levels::level06 {

namespace {

using namespace need_parts;
using kit::ClipNeed;

// Four spanner places on frame 1, each playing its spanner in; the ball and the handle at "a2"
// (frame 7); the opened clip at its last frame.
constexpr ClipNeed kZoom53[] = {
    {.path = "downbtn"},
    {.path = "puzz53", .frames = 9, .labels = {"a2"}, .labelFrames = {7}, .w = 240, .h = 160},
    {.path = "puzz53/s", .count = 4, .frames = 3, .on = kFirst, .w = 30, .h = 60},
    {.path = "puzz53/mc", .on = {7, 7}},
    {.path = "puzz53/h1", .on = {7, 7}},
};

constexpr kit::SceneNeeds kNeeds[] = {
    {"zoom53", kZoom53},
};

}  // namespace

std::span<const kit::SceneNeeds> viewNeeds3() { return kNeeds; }

}  // namespace wm::levels::level06
