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

constexpr kit::SceneNeeds kNeeds[] = {
    {"zoom41", kZoom41},
    {"zoom45", kZoom45},
};

}  // namespace

std::span<const kit::SceneNeeds> viewNeeds2() { return kNeeds; }

}  // namespace wm::levels::level06
