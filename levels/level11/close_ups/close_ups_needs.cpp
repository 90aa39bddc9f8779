/*
 * Lists the clips, frames and labels the item close-ups expect, joining needs derived from the
 * view rows with the ones written out here. closeUpRows() hands over only the opened clips and the
 * clues, so the staged clips and those with their own handlers are described by hand.
 */
#include "levels/level11/common/need_parts.h"
#include "levels/level11/level11_needs.h"

namespace wm::levels::level11 {

namespace {

using kit::ClipNeed;
using namespace need_parts;

// clang-format off
constexpr ClipNeed kIner1[] = {{.path = "postcard"}, {.path = "postcard/i", .count = 4}};  // sized to its letters
// symbols in i1 to i4 on frame 1; the dials of frame 12; the key at the end
constexpr ClipNeed kIner5[] = {
    {.path = "box10", .frames = 16, .w = 260, .h = 140},
    {.path = "box10/i", .count = 4, .frames = 3, .on = kFirst, .w = 30, .h = 30},
    {.path = "box10/s", .count = 4, .frames = 12, .on = {12, 12}, .w = 30, .h = 30},
    {.path = "box10/r1", .frames = 3, .on = {12, 12}},
    {.path = "box10/obj59", .on = kEnd},
};
constexpr ClipNeed kIner7[] = {{.path = "glassclue", .w = 760}, {.path = "glassclue/i", .count = 4}};  // two weights a row
// The labels follow the stages of petrolcan3: the tap on frame 1 opens from "a1", "a2" and "a3"
// each wait for an item, and frame 28 holds both rewards.
constexpr ClipNeed kIner10[] = {
    {.path = "petrolcan3", .frames = 28, .labels = {"a1", "a2", "a3"}, .labelFrames = {2, 13, 24}, .w = 200, .h = 120},
    {.path = "petrolcan3/obj56", .on = kEnd}, {.path = "petrolcan3/obj61", .on = kEnd},
};
// "a3" falls on frame 12, the last, where obj46 lies.
constexpr ClipNeed kIner11[] = {
    {.path = "cylinder1", .frames = 12, .labels = {"a2", "a3"}, .labelFrames = {9, 12}, .w = 200, .h = 120},
    {.path = "cylinder1/obj46", .on = kEnd},
};
constexpr ClipNeed kIner13[] = {{.path = "cluepaper1", .frames = 4, .labels = {"a2"}, .labelFrames = {2}}};

constexpr kit::SceneNeeds kScenes[] = {
    {"iner1", kIner1}, {"iner5", kIner5}, {"iner7", kIner7}, {"iner10", kIner10}, {"iner11", kIner11},
    {"iner13", kIner13},
};
// clang-format on

}  // namespace

std::span<const kit::SceneNeeds> closeUpNeeds() {
    // Built once, on the first call; the span returned points into this vector, so it must stay
    // static.
    static const std::vector<kit::SceneNeeds> scenes = groupNeeds(closeUpRows(), kScenes);
    return scenes;
}

}  // namespace wm::levels::level11
