#include "levels/level11/common/need_parts.h"
#include "levels/level11/level11_needs.h"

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
    {.path = "num_clip2/oc", .on = kEnd},
};
// lifted to frame 11 ("s2"), opened from "s22" to its last frame ("s4")
constexpr ClipNeed kZoom19[] = {
    {.path = "car1", .frames = 14, .labels = {"s2", "s22", "s4"}, .labelFrames = {11, 12, 14}},
    {.path = "car1/oc", .on = kEnd},
};
constexpr ClipNeed kZoom21[] = {
    {.path = "door", .frames = 3, .labels = {"a1"}, .labelFrames = {2}}, {.path = "door/obj66", .on = kEnd},
    {.path = "carfront", .frames = 3},
};
constexpr ClipNeed kZoom23[] = {
    {.path = "num_clip3", .frames = 3, .labels = {"a1"}, .labelFrames = {2}, .w = 220, .h = 120},
    {.path = "num_clip3/obj19", .on = kEnd},
};
constexpr ClipNeed kZoom24[] = {
    {.path = "box2", .frames = 4, .labels = {"a2"}, .labelFrames = {2}}, {.path = "box2/obj23", .on = kEnd},
};
constexpr ClipNeed kZoom32[] = {
    {.path = "num_clip4", .frames = 3, .labels = {"a1"}, .labelFrames = {2}, .w = 220, .h = 120},
    {.path = "num_clip4/obj21", .on = kEnd},
};

constexpr kit::SceneNeeds kScenes[] = {
    {"zoom15", kZoom15}, {"zoom16", kZoom16}, {"zoom19", kZoom19}, {"zoom21", kZoom21}, {"zoom23", kZoom23},
    {"zoom24", kZoom24}, {"zoom32", kZoom32},
};
// clang-format on

}  // namespace

std::span<const kit::SceneNeeds> garageViewNeeds() {
    static const std::vector<kit::SceneNeeds> scenes = groupNeeds(garageRows(), kScenes);
    return scenes;
}

}  // namespace wm::levels::level11
