#include "levels/level11/common/need_parts.h"
#include "levels/level11/level11_needs.h"
#include "levels/level11/tables/keypad.h"

namespace wm::levels::level11 {

namespace {

using kit::ClipNeed;
using namespace need_parts;

// clang-format off
constexpr ClipNeed kZoom39[] = {
    {.path = "box3", .frames = 3, .w = 200, .h = 100},
    {.path = "box3/i", .count = 2, .frames = 3, .on = kFirst, .w = 30, .h = 30},
    {.path = "box3/obj28", .on = kEnd},
};
// the cover lifts from "a1" onto the dials of frame 2; solved, they play from "a2" to the item
constexpr ClipNeed kZoom45[] = {
    {.path = "num_clip5", .frames = 4, .labels = {"a1", "a2"}, .labelFrames = {1, 3}, .w = 220, .h = 120},
    {.path = "num_clip5/obj33", .on = kEnd},
};
constexpr ClipNeed kZoom47[] = {
    {.path = "num_clip6", .frames = 4, .labels = {"a1", "a2"}, .labelFrames = {1, 3}, .w = 220, .h = 120},
    {.path = "num_clip6/obj34", .on = kEnd},
};
// six stages; "a33" leads from the knob to the dials
constexpr ClipNeed kZoom48[] = {
    {.path = "box4", .frames = 12, .labels = {"a1", "a2", "a3", "a33", "a4", "a5", "a6"}, .labelFrames = {1, 3, 5, 6, 7, 9, 12}, .w = 220, .h = 120},
    {.path = "box4/obj35", .on = {5, 5}},
    {.path = "box4/k1", .on = {5, 5}},
};
// lit, the dark box shows the keypad's code (the setting's default)
constexpr ClipNeed kZoom49[] = {
    {.path = "darkbox", .frames = 2, .w = 200, .h = 80},
    {.path = "darkbox/code", .on = {2, 2}, .w = 160, .h = 30, .role = kit::ClipRole::Plain, .words = kKeypadCodeDefault},
};
// off with its switch; the keypad on frame 2; solved from frame 3 on
constexpr ClipNeed kZoom50[] = {
    {.path = "computer", .frames = 5, .w = 300, .h = 160},
    {.path = "computer/k1", .on = kFirst},
    {.path = "computer/q", .count = 10, .on = {2, 2}, .w = 24, .h = 24},
    {.path = "computer/reset1", .on = {2, 2}},
    {.path = "computer/entr", .on = {2, 2}},
    {.path = "computer/txt1", .text = true, .on = {2, 2}},
};
constexpr ClipNeed kZoom51[] = {
    {.path = "num_clip7", .frames = 3, .labels = {"a1"}, .labelFrames = {2}, .w = 360, .h = 120},
    {.path = "num_clip7/obj36", .on = kEnd},
};

constexpr kit::SceneNeeds kScenes[] = {
    {"zoom39", kZoom39}, {"zoom45", kZoom45}, {"zoom47", kZoom47}, {"zoom48", kZoom48}, {"zoom49", kZoom49},
    {"zoom50", kZoom50}, {"zoom51", kZoom51},
};
// clang-format on

}  // namespace

std::span<const kit::SceneNeeds> officeViewNeeds() {
    static const std::vector<kit::SceneNeeds> scenes = groupNeeds(officeRows(), kScenes);
    return scenes;
}

}  // namespace wm::levels::level11
