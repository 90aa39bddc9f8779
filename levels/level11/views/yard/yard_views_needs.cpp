#include "levels/level11/common/need_parts.h"
#include "levels/level11/level11_needs.h"

namespace wm::levels::level11 {

namespace {

using kit::ClipNeed;
using namespace need_parts;

// clang-format off
// opened by a tap from "s11" to the last frame, where their items lie
constexpr ClipNeed kZoom1[] = {{.path = "letterbox1", .frames = 4, .labels = {"s11"}, .labelFrames = {2}}};
// the cover lifts from "s1" onto the dials of frame 2; solved, it plays from "s22" to the cutter
constexpr ClipNeed kZoom5[] = {
    {.path = "num_clip1", .frames = 5, .labels = {"s1", "s22"}, .labelFrames = {1, 3}, .w = 220, .h = 120},
    {.path = "num_clip1/oc", .on = kEnd},
};
// cut from "a1"
constexpr ClipNeed kZoom6[] = {{.path = "wall1", .frames = 3, .labels = {"a1"}, .labelFrames = {2}}, {.path = "wall1/zoom9", .on = kEnd}};
constexpr ClipNeed kZoom7[] = {{.path = "tire1", .frames = 3, .labels = {"a1"}, .labelFrames = {2}}};
constexpr ClipNeed kZoom9[] = {{.path = "carback1", .frames = 4, .labels = {"s11"}, .labelFrames = {2}}};
constexpr ClipNeed kZoom10[] = {{.path = "bucket1", .frames = 4, .labels = {"s11"}, .labelFrames = {2}}};
constexpr ClipNeed kZoom13[] = {{.path = "steps", .frames = 2, .w = 200, .h = 80}, {.path = "steps/i", .count = 4, .on = kFirst, .w = 16, .h = 16}};

constexpr kit::SceneNeeds kScenes[] = {
    {"zoom1", kZoom1}, {"zoom5", kZoom5}, {"zoom6", kZoom6}, {"zoom7", kZoom7}, {"zoom9", kZoom9}, {"zoom10", kZoom10},
    {"zoom13", kZoom13},
};
// clang-format on

}  // namespace

std::span<const kit::SceneNeeds> yardViewNeeds() {
    static const std::vector<kit::SceneNeeds> scenes = groupNeeds(yardRows(), kScenes);
    return scenes;
}

}  // namespace wm::levels::level11
