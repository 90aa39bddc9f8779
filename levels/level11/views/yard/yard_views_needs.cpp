#include "levels/level11/views/yard/yard_views_needs.h"

#include "levels/level11/common/need_parts.h"

namespace wm::levels::level11 {

namespace {

using kit::ClipNeed;
using namespace need_parts;

// clang-format off
// opened by a tap from "s11" to the last frame, where their items lie
constexpr ClipNeed kZoom1[] = {{.path = "letterbox1", .frames = 4, .labels = {"s11"}, .labelFrames = {2}}, {.path = "letterbox1/oc", .on = kEnd}};
constexpr ClipNeed kZoom2[] = {{.path = "letter1"}};
constexpr ClipNeed kZoom3[] = {{.path = "letter2"}};
constexpr ClipNeed kZoom4[] = {{.path = "letter3"}};
// the cover lifts from "s1" onto the dials of frame 2; solved, it plays from "s22" to the cutter
constexpr ClipNeed kZoom5[] = {
    {.path = "num_clip1", .frames = 5, .labels = {"s1", "s22"}, .labelFrames = {1, 3}, .w = 220, .h = 120},
    {.path = "num_clip1/N", .count = 4, .frames = 10, .on = {2, 2}},
    {.path = "num_clip1/lock7", .frames = 2, .on = {2, 2}},
    {.path = "num_clip1/oc", .on = kEnd},
};
// cut from "a1"
constexpr ClipNeed kZoom6[] = {{.path = "wall1", .frames = 3, .labels = {"a1"}, .labelFrames = {2}}, {.path = "wall1/zoom9", .on = kEnd}};
constexpr ClipNeed kZoom7[] = {{.path = "tire1", .frames = 3, .labels = {"a1"}, .labelFrames = {2}}, {.path = "tire1/oc1", .on = kEnd}};
constexpr ClipNeed kZoom8[] = {{.path = "tire2"}};
constexpr ClipNeed kZoom9[] = {
    {.path = "carback1", .frames = 4, .labels = {"s11"}, .labelFrames = {2}},
    {.path = "carback1/oc1", .on = kEnd}, {.path = "carback1/oc2", .on = kEnd},
};
constexpr ClipNeed kZoom10[] = {{.path = "bucket1", .frames = 4, .labels = {"s11"}, .labelFrames = {2}}, {.path = "bucket1/oc", .on = kEnd}};
constexpr ClipNeed kZoom11[] = {{.path = "cap1", .frames = 3}, {.path = "cap1/oc", .on = kEnd}};
constexpr ClipNeed kZoom12[] = {{.path = "tire3", .frames = 3}, {.path = "tire3/oc", .on = kEnd}};
constexpr ClipNeed kZoom13[] = {{.path = "steps", .frames = 2, .w = 200, .h = 80}, {.path = "steps/i", .count = 4, .on = kFirst, .w = 16, .h = 16}};

constexpr kit::SceneNeeds kScenes[] = {
    {"zoom1", kBack}, {"zoom1", kZoom1},   {"zoom2", kBack},  {"zoom2", kZoom2},   {"zoom3", kBack},  {"zoom3", kZoom3},
    {"zoom4", kBack}, {"zoom4", kZoom4},   {"zoom5", kBack},  {"zoom5", kZoom5},   {"zoom6", kBack},  {"zoom6", kZoom6},
    {"zoom7", kBack}, {"zoom7", kZoom7},   {"zoom8", kBack},  {"zoom8", kZoom8},   {"zoom9", kBack},  {"zoom9", kZoom9},
    {"zoom10", kBack}, {"zoom10", kZoom10}, {"zoom11", kBack}, {"zoom11", kZoom11}, {"zoom12", kBack}, {"zoom12", kZoom12},
    {"zoom13", kBack}, {"zoom13", kZoom13}, {"zoom14", kBack},
};
// clang-format on

}  // namespace

std::span<const kit::SceneNeeds> yardViewNeeds() { return kScenes; }

}  // namespace wm::levels::level11
