#include "levels/level11/views/garage/garage_views_needs.h"

#include "levels/level11/common/need_parts.h"

namespace wm::levels::level11 {

namespace {

using kit::ClipNeed;
using namespace need_parts;

// clang-format off
// opened from "s11" onto frame 4 ("s2"), where k1 waits; its tap plays "s3" on to the last frame
constexpr ClipNeed kZoom15[] = {
    {.path = "toolbox", .frames = 6, .labels = {"s11", "s2", "s3"}, .labelFrames = {2, 4, 5}},
    {.path = "toolbox/k1", .on = {4, 4}},
};
// the cover lifts onto the dials of frame 2 ("s2"); solved, it plays on to the plier
constexpr ClipNeed kZoom16[] = {
    {.path = "num_clip2", .frames = 4, .labels = {"s2"}, .labelFrames = {2}, .w = 220, .h = 120},
    {.path = "num_clip2/N", .count = 4, .frames = 10, .on = {2, 2}},
    {.path = "num_clip2/lock8", .frames = 2, .on = {2, 2}},
    {.path = "num_clip2/oc", .on = kEnd},
};
constexpr ClipNeed kZoom17[] = {{.path = "box1", .frames = 3}, {.path = "box1/oc", .on = kEnd}};
// lifted to frame 11 ("s2"), opened from "s22" to its last frame ("s4")
constexpr ClipNeed kZoom19[] = {
    {.path = "car1", .frames = 14, .labels = {"s2", "s22", "s4"}, .labelFrames = {11, 12, 14}},
    {.path = "car1/oc", .on = kEnd},
};
constexpr ClipNeed kZoom20[] = {{.path = "carjackhandle"}, {.path = "carjackhandle/oc"}};
constexpr ClipNeed kZoom21[] = {
    {.path = "door", .frames = 3, .labels = {"a1"}, .labelFrames = {2}}, {.path = "door/obj66", .on = kEnd},
    {.path = "carfront", .frames = 3},
};
// dials q1 to q4; the answer 8 needs nine frames at least
constexpr ClipNeed kZoom23[] = {
    {.path = "num_clip3", .frames = 3, .labels = {"a1"}, .labelFrames = {2}, .w = 220, .h = 120},
    {.path = "num_clip3/q", .count = 4, .frames = 10, .on = {1, 1}},
    {.path = "num_clip3/obj19", .on = kEnd},
    {.path = "lock1", .frames = 2},
};
constexpr ClipNeed kZoom24[] = {
    {.path = "box2", .frames = 4, .labels = {"a2"}, .labelFrames = {2}}, {.path = "box2/obj23", .on = kEnd},
};
constexpr ClipNeed kZoom25[] = {{.path = "keyhole1", .frames = 3}};
constexpr ClipNeed kZoom26[] = {{.path = "boxsymbol1"}};
constexpr ClipNeed kZoom27[] = {{.path = "boxsymbol2"}};
constexpr ClipNeed kZoom30[] = {{.path = "obj68"}};
constexpr ClipNeed kZoom31[] = {{.path = "tube1", .frames = 3}};
constexpr ClipNeed kZoom32[] = {
    {.path = "num_clip4", .frames = 3, .labels = {"a1"}, .labelFrames = {2}, .w = 220, .h = 120},
    {.path = "num_clip4/q", .count = 4, .frames = 10, .on = {1, 1}},
    {.path = "num_clip4/obj21", .on = kEnd},
    {.path = "lock2", .frames = 2},
};
constexpr ClipNeed kZoom33[] = {{.path = "numberboard"}};

constexpr kit::SceneNeeds kScenes[] = {
    {"zoom15", kBack}, {"zoom15", kZoom15}, {"zoom16", kBack}, {"zoom16", kZoom16}, {"zoom17", kBack}, {"zoom17", kZoom17},
    {"zoom19", kBack}, {"zoom19", kZoom19}, {"zoom20", kBack}, {"zoom20", kZoom20}, {"zoom21", kBack}, {"zoom21", kZoom21},
    {"zoom22", kBack}, {"zoom22", kClue}, {"zoom23", kBack},   {"zoom23", kZoom23}, {"zoom24", kBack}, {"zoom24", kZoom24},
    {"zoom25", kBack}, {"zoom25", kZoom25}, {"zoom26", kBack}, {"zoom26", kZoom26}, {"zoom27", kBack}, {"zoom27", kZoom27},
    {"zoom28", kBack}, {"zoom29", kBack},   {"zoom30", kBack}, {"zoom30", kZoom30}, {"zoom31", kBack}, {"zoom31", kZoom31},
    {"zoom32", kBack}, {"zoom32", kZoom32}, {"zoom33", kBack}, {"zoom33", kZoom33},
};
// clang-format on

}  // namespace

std::span<const kit::SceneNeeds> garageViewNeeds() { return kScenes; }

}  // namespace wm::levels::level11
