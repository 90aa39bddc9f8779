#include "levels/level11/common/need_parts.h"
#include "levels/level11/level11_needs.h"

namespace wm::levels::level11 {

namespace {

using kit::ClipNeed;
using namespace need_parts;

// clang-format off
// the box opens on the rod; the key hole i1 inside it, on its last frame, gives the file (the
// store's copy is the same box)
constexpr ClipNeed kZoom62[] = {
    {.path = "box7", .frames = 3, .w = 200, .h = 120},
    {.path = "box7/i1", .frames = 3, .on = kEnd},
    {.path = "box7/i1/obj65", .on = kEnd},
};
constexpr ClipNeed kZoom64[] = {{.path = "keyholes3", .frames = 3}, {.path = "keyholes3/c1", .on = kEnd}, {.path = "keyholes3/c1/obj48"}};
constexpr ClipNeed kZoom65[] = {
    {.path = "num_clip8", .frames = 3, .labels = {"a1"}, .labelFrames = {2}, .w = 200, .h = 120},
    {.path = "num_clip8/zoom66", .on = kEnd},
    {.path = "num_clip8/obj67", .on = kEnd},
};
// the number plate plays it to frame 15 ("a2"), the screw driver on to "a3", its last frame
constexpr ClipNeed kZoom74[] = {{.path = "truckfront", .frames = 20, .labels = {"a2", "a3"}, .labelFrames = {15, 20}, .w = 200, .h = 120}};
// a tap opens the cap from "a1" to frame 7 ("a2"); the Jerry Can plays on to the end
constexpr ClipNeed kZoom75[] = {{.path = "cap3", .frames = 10, .labels = {"a1", "a2"}, .labelFrames = {2, 7}}};
constexpr ClipNeed kZoom76[] = {{.path = "silencer1", .frames = 4}};

// the key hole plays from frame 2 to its last; w1 and w2 have two frames each
constexpr ClipNeed kZoom77[] = {
    {.path = "truckkeyhole", .frames = 3}, {.path = "truckkeyhole/i1"},
    {.path = "w1", .frames = 2}, {.path = "w2", .frames = 2}, {.path = "w2/i1"},
};

constexpr kit::SceneNeeds kScenes[] = {
    {"zoom62", kZoom62}, {"zoom64", kZoom64}, {"zoom65", kZoom65}, {"zoom74", kZoom74}, {"zoom75", kZoom75},
    {"zoom76", kZoom76}, {"zoom77", kZoom77},
};
// clang-format on

}  // namespace

std::span<const kit::SceneNeeds> storeViewNeeds() {
    static const std::vector<kit::SceneNeeds> scenes = groupNeeds(storeRows(), kScenes);
    return scenes;
}
std::span<const kit::ClipNeed> gasRodBoxNeeds() { return kZoom62; }

}  // namespace wm::levels::level11
