#include "levels/level11/close_ups/close_ups_needs.h"

#include "levels/level11/common/need_parts.h"

namespace wm::levels::level11 {

namespace {

using kit::ClipNeed;
using namespace need_parts;

constexpr ClipNeed kClose[] = {{.path = "closeBtn"}};

// clang-format off
constexpr ClipNeed kIner1[] = {{.path = "postcard"}, {.path = "postcard/i", .count = 4}};  // sized to its letters
constexpr ClipNeed kIner2[] = {{.path = "hook1", .frames = 3}, {.path = "hook1/obj17", .on = kEnd}};
constexpr ClipNeed kIner3[] = {{.path = "keyhole4", .frames = 3}, {.path = "keyhole4/obj57", .on = kEnd}};
constexpr ClipNeed kIner4[] = {{.path = "box9", .frames = 3}, {.path = "box9/obj58", .on = kEnd}};
// symbols in i1 to i4 on frame 1; the dials of frame 12; the key at the end
constexpr ClipNeed kIner5[] = {
    {.path = "box10", .frames = 16, .w = 260, .h = 140},
    {.path = "box10/i", .count = 4, .frames = 3, .on = kFirst, .w = 30, .h = 30},
    {.path = "box10/s", .count = 4, .frames = 12, .on = {12, 12}, .w = 30, .h = 30},
    {.path = "box10/r1", .frames = 3, .on = {12, 12}},
    {.path = "box10/obj59", .on = kEnd},
};
constexpr ClipNeed kIner6[] = {{.path = "cluepaper", .frames = 3, .labels = {"a1"}, .labelFrames = {2}}};
constexpr ClipNeed kIner7[] = {{.path = "glassclue", .w = 760}, {.path = "glassclue/i", .count = 4}};  // two weights a row
constexpr ClipNeed kIner9[] = {{.path = "carjack", .frames = 3}, {.path = "carjack/obj18", .on = kEnd}};
constexpr ClipNeed kIner10[] = {
    {.path = "petrolcan3", .frames = 28, .labels = {"a1", "a2", "a3"}, .labelFrames = {2, 13, 24}, .w = 200, .h = 120},
    {.path = "petrolcan3/obj56", .on = kEnd}, {.path = "petrolcan3/obj61", .on = kEnd},
};
constexpr ClipNeed kIner11[] = {
    {.path = "cylinder1", .frames = 12, .labels = {"a2", "a3"}, .labelFrames = {9, 12}, .w = 200, .h = 120},
    {.path = "cylinder1/obj46", .on = kEnd},
};
constexpr ClipNeed kIner12[] = {{.path = "card4", .frames = 3, .labels = {"a1"}, .labelFrames = {2}}};
constexpr ClipNeed kIner13[] = {{.path = "cluepaper1", .frames = 4, .labels = {"a2"}, .labelFrames = {2}}};

constexpr kit::SceneNeeds kScenes[] = {
    {"iner1", kClose}, {"iner1", kIner1}, {"iner2", kClose}, {"iner2", kIner2}, {"iner3", kClose}, {"iner3", kIner3},
    {"iner4", kClose}, {"iner4", kIner4}, {"iner5", kClose}, {"iner5", kIner5}, {"iner6", kClose}, {"iner6", kIner6},
    {"iner7", kClose}, {"iner7", kIner7}, {"iner8", kClose}, {"iner8", kClue}, {"iner9", kClose}, {"iner9", kIner9},
    {"iner10", kClose}, {"iner10", kIner10}, {"iner11", kClose}, {"iner11", kIner11},
    {"iner12", kClose}, {"iner12", kIner12}, {"iner13", kClose}, {"iner13", kIner13},
};
// clang-format on

}  // namespace

std::span<const kit::SceneNeeds> closeUpNeeds() { return kScenes; }

}  // namespace wm::levels::level11
